#pragma once

class QKeyEvent;
class QWidget;

namespace korvane {

// One rule for every window of the program: Return presses no push button that the user did
// not choose. No button becomes a dialog's default by itself (a dialog would otherwise press
// its first button, or the last one that had the focus, on Return typed into any entry box);
// a window that wants Return to press a button says so with QPushButton::setDefault. Return on
// a button that has the focus presses that button, as Space does. An auto-repeated Return
// reaches nothing, so a held key answers no question it opened and a map grid sends its cell
// once; the other keys' repeats (a held PgUp steps on) reach their window.
// Space is held the same way: one press presses a button, ticks a box or chooses an option
// once, however long it is held; in a box that takes typed text it types on.
// Any held key's repeats act only in the window that got its first press: once they reach
// another window, or that window closes, the key does nothing until it is pressed again.
// Installed once at start.
void installreturnrule();

// Whether a key press is a held key's repeat: marked so, or judged so by the held-key rule
// (the window system sends most repeats unmarked). Asked while the press is delivered.
bool iskeyrepeat(const QKeyEvent &key);

// Return, or keypad Enter, pressed with no modifier: the key that acts wherever Return acts.
bool isreturnkey(const QKeyEvent &key);

// The window opens with the focus on itself, on no control: Return and Space press nothing
// until the tuner picks a control with Tab or the mouse, and Tab starts at the first one.
// Call before the window is first shown.
void opennofocus(QWidget *window);

} // namespace korvane
