#include "platform/optionkeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <algorithm>
#include <cstdlib>

namespace korvane {

QList<QAbstractButton *> optiongroup(QAbstractButton &option) {
    if (option.group()) return option.group()->buttons();
    QList<QAbstractButton *> group;
    if (!option.autoExclusive() || !option.parentWidget()) return group;
    for (QAbstractButton *b :
         option.parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (b->autoExclusive() && b->isCheckable() && !b->group()) group.push_back(b);
    return group;
}

namespace {
bool isexclusive(const QAbstractButton &option) {
    if (!option.isCheckable()) return false;
    return option.group() ? option.group()->exclusive() : option.autoExclusive();
}

// Tab and a window's first focus reach an option group at its chosen option, so a reflex
// Space or arrow starts from what is chosen; with nothing chosen every option takes Tab.
void tabtochosen(QAbstractButton &option) {
    const QList<QAbstractButton *> group = optiongroup(option);
    const auto chosen = std::find_if(group.begin(), group.end(), [](QAbstractButton *b) {
        return b->isChecked() && b->isEnabled();
    });
    for (QAbstractButton *b : group) {
        const Qt::FocusPolicy policy = b->focusPolicy();
        const bool tab = chosen == group.end() || b == *chosen;
        b->setFocusPolicy(Qt::FocusPolicy(tab ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

QRect inwindow(const QWidget &widget) {
    return {widget.mapTo(widget.window(), QPoint()), widget.size()};
}

// The option an arrow moves to: of the group's shown and enabled options that lie that way,
// the nearest one in line with this one (a column for Up and Down, a row for Left and Right),
// else the nearest at all; none at the group's edge.
QAbstractButton *nextoption(QAbstractButton &from, int key) {
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    const QRect at = inwindow(from);
    QAbstractButton *best = nullptr;
    qint64 bestscore = 0;
    for (QAbstractButton *b : optiongroup(from)) {
        if (b == &from || !b->isVisible() || !b->isEnabled() || b->window() != from.window())
            continue;
        const QRect r = inwindow(*b);
        const QPoint d = r.center() - at.center();
        const int along = vertical ? d.y() : d.x(), across = vertical ? d.x() : d.y();
        if (back ? along >= 0 : along <= 0) continue;
        const bool inline_ = vertical ? r.left() <= at.right() && at.left() <= r.right()
                                      : r.top() <= at.bottom() && at.top() <= r.bottom();
        const qint64 score =
            inline_ ? (qint64(std::abs(along)) << 16) + std::abs(across)
                    : (qint64(1) << 40) + qint64(along) * along + qint64(across) * across;
        if (!best || score < bestscore) {
            best = b;
            bestscore = score;
        }
    }
    return best;
}

bool isarrow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// The keys with which the toolkit steps a closed list's choice, entry by entry: the arrows, the
// page keys, Home and End, and a letter or digit that seeks an entry.
bool stepskey(const QKeyEvent &key) {
    if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return !key.text().isEmpty() && key.text().at(0).isLetterOrNumber();
    }
}

// A list's keys never step its choice: each step would be a choice a window stores or sends at
// once. A closed list opens instead; in the open list the keys move the highlight alone (a
// letter seeks, as it would have), and Return or a click chooses.
bool openlist(QComboBox &list, QKeyEvent &key) {
    if (list.isEditable() || !stepskey(key)) return false;
    const bool seek = !key.text().isEmpty() && key.text().at(0).isLetterOrNumber();
    if (!list.view()->isVisible()) {
        list.showPopup();
        if (!seek) return true; // the open list shows the chosen entry
    }
    QKeyEvent moved(QEvent::KeyPress, key.key(), Qt::NoModifier, key.text(), key.isAutoRepeat());
    QApplication::sendEvent(list.view(), &moved);
    return true;
}

class OptionKeys : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Polish) polish(watched);
        if (event->type() != QEvent::KeyPress) return false;
        if (auto *list = qobject_cast<QComboBox *>(watched))
            return openlist(*list, *static_cast<QKeyEvent *>(event));
        auto *option = qobject_cast<QAbstractButton *>(watched);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (!option || !isarrow(key) || !isexclusive(*option)) return false;
        // The toolkit would check the next option as the focus reaches it: the focus moves
        // alone, and the frame shows where it went.
        if (QAbstractButton *next = nextoption(*option, key))
            next->setFocus(key == Qt::Key_Up || key == Qt::Key_Left ? Qt::BacktabFocusReason
                                                                    : Qt::TabFocusReason);
        return true;
    }

  private:
    static void polish(QObject *watched) {
        auto *option = qobject_cast<QAbstractButton *>(watched);
        if (!option || !option->isCheckable() || optiongroup(*option).isEmpty()) return;
        tabtochosen(*option);
        QObject::connect(option, &QAbstractButton::toggled, option, [option](bool checked) {
            if (checked) tabtochosen(*option);
        });
    }
};
} // namespace

void installoptionkeys() {
    static OptionKeys *keys = nullptr;
    if (keys) return;
    keys = new OptionKeys(qApp);
    qApp->installEventFilter(keys);
}

} // namespace korvane
