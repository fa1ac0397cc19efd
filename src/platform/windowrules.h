#pragma once

namespace korvane {

// The rules every window of the program keeps, installed once as the program starts, before
// the first window is built: the held-key and Return rule, the option groups' arrows, the
// focus frame and the menu keys. The tests start with the same call, so a rule missing from
// the program's start is missing from theirs.
void installwindowrules();

} // namespace korvane
