/*
 * Sends key events straight to a window's QWindow with set timestamps, imitating a held key's
 * auto-repeat; holdkey wraps heldrepeats in a plain press and release, and both move the caller's
 * at forward.
 */
#include "heldkey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace korvane::test {

void windowkey(QWidget *window, QEvent::Type type, Qt::Key k, ulong at, bool marked) {
    // Only Return, Space and A to Z carry text, letters in lower case.
    QString text = k == Qt::Key_Return ? "\r" : k == Qt::Key_Space ? " " : "";
    if (k >= Qt::Key_A && k <= Qt::Key_Z) text = QChar(k).toLower();
    QKeyEvent key(type, k, Qt::NoModifier, text, marked);
    key.setTimestamp(at);
    QApplication::sendEvent(window->windowHandle(), &key);
}

void heldrepeats(QWidget *window, Qt::Key k, ulong &at) {
    windowkey(window, QEvent::KeyPress, k, ++at, true);
    // Starting from at 100: a marked press at 101, unmarked pairs at 134, 167 and 200, then a
    // marked pair at 233, leaving at at 233.
    for (int unmarked = 0; unmarked < 3; ++unmarked) {
        windowkey(window, QEvent::KeyRelease, k, at += 33);
        windowkey(window, QEvent::KeyPress, k, at);
    }
    windowkey(window, QEvent::KeyRelease, k, at += 33, true);
    windowkey(window, QEvent::KeyPress, k, at, true);
}

void holdkey(QWidget *window, Qt::Key k, ulong &at) {
    windowkey(window, QEvent::KeyPress, k, ++at);
    heldrepeats(window, k, at);
    windowkey(window, QEvent::KeyRelease, k, at += 33);
}

} // namespace korvane::test
