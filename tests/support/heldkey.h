#pragma once
#include <QEvent>
#include <Qt>

class QWidget;

namespace korvane::test {

// A key as the window system delivers it to a window (its focus control takes it), at a time
// in ms. A held key's repeats come marked, or unmarked as a release and a press at one moment.
void windowkey(QWidget *window, QEvent::Type type, Qt::Key k, ulong at, bool marked = false);

// A held key's repeats as the window system sends them, at and after at: unmarked pairs of a
// release and a press at one moment, and marked ones. The first press and the release are the
// caller's.
void heldrepeats(QWidget *window, Qt::Key k, ulong &at);

// The key pressed on window, held through repeats of every kind, and released.
void holdkey(QWidget *window, Qt::Key k, ulong &at);

} // namespace korvane::test
