#pragma once
#include <QList>

class QAbstractButton;

namespace korvane {

// One rule for the option groups of every window: an arrow moves the focus to the next option
// of the group, in the arrow's direction, and chooses nothing; Space or a click chooses. Each
// choice is a change a window may store or send at once, so passing over options must never
// make one. Tab and a window's first focus reach a group at its chosen option. Installed once
// at start, before the first window is built. The same holds for a closed list: the keys that
// would step its choice open it, where they only move the highlight; Return or a click chooses.
void installoptionkeys();

// The options that exclude one another with this one: its button group, or else the
// auto-exclusive buttons beside it; empty for a button in neither.
QList<QAbstractButton *> optiongroup(QAbstractButton &option);

} // namespace korvane
