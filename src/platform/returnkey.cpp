#include "platform/returnkey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <map>

namespace korvane {

bool isreturnkey(const QKeyEvent &key) {
    const bool plain = key.modifiers() == Qt::NoModifier ||
                       (key.modifiers() == Qt::KeypadModifier && key.key() == Qt::Key_Enter);
    return plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

namespace {
// Which window each held key belongs to: the one that got its first press. A repeat acts
// there and nowhere else; once it reaches another window, or its own window hides, the rest of
// the hold does nothing until the key is released and pressed again.
class KeyHolds {
  public:
    enum Verdict { own, repeat, foreign };

    Verdict take(const QKeyEvent &key, QWidget *window) {
        Hold &hold = holds[key.nativeScanCode() ? -int(key.nativeScanCode()) : key.key()];
        if (key.type() == QEvent::KeyRelease) {
            hold.releasedat = key.timestamp();
            return hold.window == window ? own : foreign;
        }
        // The window system does not always mark a repeat: it may send each as a release and
        // a press at the very same time, which no hand does.
        if (!key.isAutoRepeat() && (key.timestamp() == 0 || key.timestamp() != hold.releasedat)) {
            hold.window = window->isVisible() ? window : nullptr;
            return own;
        }
        if (hold.window == window) return repeat;
        hold.window = nullptr;
        return foreign;
    }
    void hidden(QObject *window) {
        for (auto &[key, hold] : holds)
            if (hold.window == window) hold.window = nullptr;
    }

  private:
    struct Hold {
        QPointer<QWidget> window;
        quint64 releasedat = 0;
    };
    std::map<int, Hold> holds; // by the key's scan code, or its code where it has none
};

class ReturnRule : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Polish) polish(watched);
        if (type == QEvent::Hide) holds.hidden(watched);
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        // Judged where a key meets a widget: the widget with the focus is asked whether it
        // takes the key before any shortcut does, and then given it.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget) return false;
        auto &key = static_cast<QKeyEvent &>(*event);
        const KeyHolds::Verdict verdict = holds.take(key, widget->window());
        if (verdict == KeyHolds::foreign) {
            key.accept(); // a shortcut override taken: no shortcut fires
            return true;
        }
        if (type != QEvent::KeyPress) return false;
        judged = {&key, verdict == KeyHolds::repeat};
        // A held Return or Space confirms nothing: its repeats press no button, tick no box,
        // choose no option, answer no question and, on a map grid, send no cell again, even
        // in its own window. A button presses on Space's release, and the window system sends
        // most repeats as a release and a press: the first of them presses, the rest find the
        // button up. Only in a box that takes typed text does a held Space type on.
        const bool space =
            key.key() == Qt::Key_Space && !widget->testAttribute(Qt::WA_InputMethodEnabled);
        if (verdict == KeyHolds::repeat && (space || isreturnkey(key))) return true;
        if (!isreturnkey(key)) return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button) return false;
        if (button->isEnabled()) button->click();
        return true;
    }

    // The press the rule judged last, and whether it was a held key's repeat.
    struct Judged {
        const QKeyEvent *key = nullptr;
        bool repeat = false;
    } judged;

  private:
    KeyHolds holds;

    // Every button is polished before it is first shown, before its dialog looks for a
    // button to make its default; an explicit default set by the window is kept.
    static void polish(QObject *watched) {
        if (auto *button = qobject_cast<QPushButton *>(watched)) button->setAutoDefault(false);
    }
};

ReturnRule *rule = nullptr;
} // namespace

bool iskeyrepeat(const QKeyEvent &key) {
    return key.isAutoRepeat() || (rule && rule->judged.key == &key && rule->judged.repeat);
}

void installreturnrule() {
    if (!rule) {
        rule = new ReturnRule(qApp);
        qApp->installEventFilter(rule);
    }
}

void opennofocus(QWidget *window) {
    // Click focus keeps the window itself out of the Tab chain.
    window->setFocusPolicy(Qt::ClickFocus);
    window->setFocus();
}

} // namespace korvane
