#include "config/frmmigrate.h"
#include "config/frmoutputs.h"
#include "config/frmsettings1.h"
#include "config/frmtrig1.h"
#include "core/buildprofile.h"
#include "core/calimage.h"
#include "core/editorstate.h"
#include "core/frmdec1.h"
#include "core/frmdown1.h"
#include "core/frmimportmap.h"
#include "core/frmup1.h"
#include "core/frmwarn10.h"
#include "core/frmwarn9.h"
#include "core/linecheck.h"
#include "core/mapfile.h"
#include "core/names.h"
#include "editor/frmfloat.h"
#include "editor/frmfuel1.h"
#include "editor/frminjtrim.h"
#include "editor/frminput.h"
#include "editor/frmwarn11.h"
#include "editor/frmwarn2.h"
#include "editor/frmwarn3.h"
#include "editor/frmwarn4.h"
#include "editor/frmwarn5.h"
#include "editor/frmwarn6.h"
#include "editor/frmwarn7.h"
#include "editor/frmwarn8.h"
#include "editor/frmwizard.h"
#include "graphics/frmangle.h"
#include "graphics/frmatx.h"
#include "graphics/frmcolors.h"
#include "graphics/frmltt.h"
#include "graphics/frmpreferences.h"
#include "graphics/frmzero.h"
#include "heldkey.h"
#include "logging/exportswindows.h"
#include "logging/frmdiag.h"
#include "logging/frmfastlog.h"
#include "logging/frmlog.h"
#include "logging/frmtrigtest.h"
#include "platform/forms.h"
#include "platform/mapgrid.h"
#include "platform/optionkeys.h"
#include "responder.h"
#include "tempfolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDirIterator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace korvane;
using namespace korvane::test;

namespace {
struct WindowClass {
    std::string name;
    std::function<QWidget *()> open;
    std::function<void()> close;
};

// Closed as its close box would, so it gives back what it took; unloaded in any case.
template <class T> WindowClass windowclass(const char *name) {
    return {name, [] { return static_cast<QWidget *>(form<T>()); },
            [] {
                if (auto *dialog = loaded<T>() ? qobject_cast<QDialog *>(form<T>()) : nullptr)
                    dialog->reject();
                unload<T>();
            }};
}
#define WINDOW(T) windowclass<T>(#T)

// Every window class of the program; the walk's own check below keeps the list complete.
std::vector<WindowClass> everywindow() {
    return {WINDOW(frmdec1),       WINDOW(frmUp1),         WINDOW(frmDown1),   WINDOW(frmWarn9),
            WINDOW(frmWarn10),     WINDOW(frmImportMap),   WINDOW(frmFuel1),   WINDOW(frmFloat),
            WINDOW(frmInput),      WINDOW(frmInjtrim),     WINDOW(frmwizard),  WINDOW(frmWarn2),
            WINDOW(frmWarn3),      WINDOW(frmWarn4),       WINDOW(frmWarn5),   WINDOW(frmWarn6),
            WINDOW(frmWarn7),      WINDOW(frmWarn8),       WINDOW(frmWarn11),  WINDOW(frmAngle),
            WINDOW(frmColors),     WINDOW(frmPreferences), WINDOW(frmAtx),     WINDOW(frmLtt),
            WINDOW(frmZero),       WINDOW(frmSettings1),   WINDOW(frmMigrate), WINDOW(frmOutputs),
            WINDOW(frmTrig1),      WINDOW(frmLog),         WINDOW(frmFastlog), WINDOW(frmExport),
            WINDOW(frmExportText), WINDOW(frmExportCsv),   WINDOW(frmDiag),    WINDOW(frmTrigtest)};
}

// The window classes the sources declare: built on a dialog or a main window, directly or
// through other classes, and not themselves a base of others.
std::set<std::string> declaredwindows() {
    static const QRegularExpression declaration(R"(class (\w+) *: *public (\w+))");
    std::map<QString, QString> base;
    QDirIterator files(QStringLiteral(KORVANE_DATA_DIR "/../src"), {"*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const auto &match : declaration.globalMatch(QString::fromUtf8(file.readAll())))
            base[match.captured(1)] = match.captured(2);
    }
    std::set<std::string> windows;
    for (const auto &[name, parent] : base) {
        QString root = parent;
        while (base.count(root))
            root = base[root];
        const bool isbase = std::any_of(base.begin(), base.end(),
                                        [&](const auto &entry) { return entry.second == name; });
        if ((root == "QDialog" || root == "QMainWindow") && !isbase)
            windows.insert(name.toStdString());
    }
    return windows;
}

// The controls of a shown window that take typed keys: everything that can have the focus but
// a push button or a list or grid, whose Return is its own.
std::vector<QWidget *> entryboxes(QWidget &window) {
    std::vector<QWidget *> boxes;
    for (QWidget *w : window.findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QPushButton *>(w) && !qobject_cast<QAbstractItemView *>(w) &&
            w->window() == &window && !w->focusProxy())
            boxes.push_back(w);
    return boxes;
}

// An option that Tab reaches while another of its group is the chosen one.
bool besidechosen(const QWidget *focus) {
    const auto *radio = qobject_cast<const QRadioButton *>(focus);
    if (!radio || radio->isChecked() || !radio->parentWidget()) return false;
    const QList<QAbstractButton *> options =
        radio->group()
            ? radio->group()->buttons()
            : radio->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    return std::any_of(options.begin(), options.end(), [](QAbstractButton *option) {
        return qobject_cast<QRadioButton *>(option) && option->isChecked();
    });
}

// A window may open with the focus on itself, an entry box, a tick box, a scroll bar, a list
// or grid, the chosen option of a group, or a button that only closes; never on one that acts.
bool safefirstfocus(const QWidget *focus, const QWidget &window) {
    if (qobject_cast<const QRadioButton *>(focus)) return !besidechosen(focus);
    const auto *button = qobject_cast<const QPushButton *>(focus);
    if (!button) return true;
    // A notice's one button only closes it.
    return QStringList{"E&xit", "&Cancel"}.contains(button->text()) ||
           window.findChildren<QPushButton *>().size() == 1;
}

// Whether a control looked otherwise with the focus: some pixel darker or lighter by more
// than contrast grey levels.
bool showsfocus(const QImage &focused, const QImage &unfocused, int contrast) {
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (std::abs(qGray(focused.pixel(x, y)) - qGray(unfocused.pixel(x, y))) > contrast)
                return true;
    return false;
}

// Each arrow from every option of the window's shown groups moves the focus along the group
// and chooses nothing; the options where one did not are named.
void arrowsthroughoptions(QWidget &window, const std::string &name,
                          std::vector<std::string> &wrong) {
    const QList<QAbstractButton *> controls = window.findChildren<QAbstractButton *>();
    const auto checked = [&controls] {
        std::vector<bool> states;
        for (QAbstractButton *b : controls)
            states.push_back(b->isChecked());
        return states;
    };
    const auto shown = [](QAbstractButton *b) { return b->isVisible() && b->isEnabled(); };
    for (QAbstractButton *option : controls) {
        const QList<QAbstractButton *> group = optiongroup(*option);
        if (!window.isVisible() || !shown(option) ||
            std::count_if(group.begin(), group.end(), shown) < 2)
            continue;
        // The toolkit's arrows choose only from a chosen option: one is chosen unheard.
        if (std::none_of(group.begin(), group.end(), [](auto *b) { return b->isChecked(); })) {
            const QSignalBlocker quiet(option);
            option->setChecked(true);
        }
        const std::vector<bool> before = checked();
        option->setFocus(Qt::TabFocusReason);
        bool moved = false;
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
            QTest::keyClick(QApplication::focusWidget(), k);
            auto *at = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            moved = moved || at != option;
            if (checked() != before || !group.contains(at))
                wrong.push_back(name + " " + option->text().toStdString());
        }
        if (!moved) wrong.push_back(name + " stuck at " + option->text().toStdString());
    }
}

// What a held Return and keypad Enter send after their first press.
void heldreturn(QWidget *control) {
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(control, &held);
    QKeyEvent heldpad(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, "\r", true);
    QApplication::sendEvent(control, &heldpad);
}
} // namespace

TEST(ReturnKey, ReturnInAnyEntryBoxOfAnyWindowPressesNoButtonUnasked) {
    test::TempProgramFolder folder;
    test::Responder responder;
    setbuildprofile();
    inittables();
    initnames();
    ASSERT_EQ(loadmapfile(templatefile(), true), QString());
    currpm = 5; // the row windows choose is not their first option

    std::set<std::string> walked;
    std::vector<std::string> autodefaults, defaults, presses, firstfocus, tabbed, held, unframed;
    std::vector<std::string> arrows;
    // A button pressed by mistake may open another modal window: it is closed again.
    QWidget *window = nullptr;
    QTimer closer;
    closer.callOnTimeout([&] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (modal && modal != window) modal->reject();
    });
    closer.start(100);
    for (const WindowClass &windowclass : everywindow()) {
        walked.insert(windowclass.name);
        window = windowclass.open();
        window->show();
        // No poll, splash or progress work runs under the walk.
        for (QTimer *timer : window->findChildren<QTimer *>())
            timer->stop();
        // A wait the responder ends at once is gone before it could take the focus.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window) || !window->isVisible())
            << windowclass.name;
        const QWidget *first = QApplication::focusWidget();
        if (!safefirstfocus(first, *window))
            firstfocus.push_back(windowclass.name + " " + first->objectName().toStdString() +
                                 first->property("text").toString().toStdString());
        // Tab reaches each option group at its chosen option.
        for (int tab = 0; tab < 60 && QApplication::focusWidget(); ++tab) {
            QWidget *at = QApplication::focusWidget();
            if (besidechosen(at))
                tabbed.push_back(windowclass.name + " " +
                                 at->property("text").toString().toStdString());
            if (qobject_cast<MapGrid *>(at)) break;
            // The control with the focus shows it: it looks otherwise once Tab moves on, and
            // the frame drawn on a button or scroll bar stands out from any colour under it.
            const QImage focused = at->grab().toImage();
            QTest::keyClick(at, Qt::Key_Tab);
            const bool drawn =
                qobject_cast<QAbstractButton *>(at) || qobject_cast<QScrollBar *>(at);
            if (QApplication::focusWidget() != at &&
                !showsfocus(focused, at->grab().toImage(), drawn ? 96 : 0))
                unframed.push_back(windowclass.name + " " + at->metaObject()->className() + " " +
                                   at->property("text").toString().toStdString());
        }
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            const std::string name = windowclass.name + " " + button->text().toStdString();
            if (button->autoDefault()) autodefaults.push_back(name);
            if (button->isDefault()) defaults.push_back(name);
            QObject::connect(button, &QPushButton::pressed,
                             [&presses, name] { presses.push_back(name); });
        }
        // A held Return presses nothing, asks nothing and changes no map, whatever has the
        // focus; only the map grid, whose held keys step cells, is left its own.
        const calimage before = curimage;
        const size_t prompts = responder.asked.size(), pressed = presses.size();
        for (QWidget *control : window->findChildren<QWidget *>())
            if (window->isVisible() && control->isVisible() && control->isEnabled() &&
                control->focusPolicy() != Qt::NoFocus && !qobject_cast<MapGrid *>(control)) {
                control->setFocus(Qt::TabFocusReason);
                heldreturn(control);
            }
        if (window->isVisible()) heldreturn(window);
        if (presses.size() != pressed || responder.asked.size() != prompts ||
            std::memcmp(&before, &curimage, sizeof before) != 0)
            held.push_back(windowclass.name);
        // Every page of a tabbed window, each entry box with the focus as the user gives it.
        const QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
        const int pages = tabs.empty() ? 1 : tabs.front()->count();
        for (int page = 0; page < pages && window->isVisible(); ++page) {
            if (!tabs.empty()) tabs.front()->setCurrentIndex(page);
            arrowsthroughoptions(*window, windowclass.name, arrows);
            for (QWidget *box : entryboxes(*window)) {
                if (!window->isVisible()) break;
                box->setFocus(Qt::TabFocusReason);
                QTest::keyClick(box, Qt::Key_Return);
                QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
            }
        }
        windowclass.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(walked, declaredwindows());
    // Only the windows that name a button for Return have one, and only that button is pressed:
    // the one-button notices, the VCTi spread's "&Ok" and the Report's keyword box.
    EXPECT_EQ(autodefaults, std::vector<std::string>{});
    const std::vector<std::string> asked = {"frmWarn5 OK", "frmWarn6 &Ok", "frmWarn7 &Ok",
                                            "frmFastlog &Report"};
    EXPECT_EQ(defaults, asked);
    EXPECT_EQ(presses, (std::vector<std::string>{"frmWarn7 &Ok", "frmFastlog &Report"}));
    EXPECT_EQ(firstfocus, std::vector<std::string>{});
    EXPECT_EQ(tabbed, std::vector<std::string>{});
    EXPECT_EQ(held, std::vector<std::string>{});
    EXPECT_EQ(std::set<std::string>(unframed.begin(), unframed.end()), std::set<std::string>{});
    EXPECT_EQ(arrows, std::vector<std::string>{});
}

TEST(ReturnKey, HeldReturnAnswersNoQuestionButOnePressAnswersOk) {
    // The program's own question box, as the tuner meets it: the repeats of the Return that
    // opened it leave it open; one deliberate Return, or keypad Enter, answers OK.
    for (const Qt::KeyboardModifier pad : {Qt::NoModifier, Qt::KeypadModifier}) {
        bool stayed = false;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
            heldreturn(focus);
            heldreturn(box);
            // The window system may send a repeat unmarked: a release and a press at one time.
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                QKeyEvent repeat(type, Qt::Key_Return, Qt::NoModifier, "\r");
                repeat.setTimestamp(4242);
                QApplication::sendEvent(box->windowHandle(), &repeat);
            }
            stayed = QApplication::activeModalWidget() == box;
            QKeyEvent other(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
            QApplication::sendEvent(box->windowHandle(), &other); // another key ends the hold
            QTest::keyClick(focus, pad ? Qt::Key_Enter : Qt::Key_Return, pad);
        });
        EXPECT_TRUE(msgboxokcancel("Proceeding will alter the fuel map, do you wish to continue?"));
        EXPECT_TRUE(stayed) << pad;
    }
}

namespace {
// A window of one control of each kind that Space presses, two options and a text box.
struct SpaceWindow {
    QDialog window;
    QPushButton *button = new QPushButton("&Go", &window);
    QCheckBox *box = new QCheckBox("&Tick", &window);
    QRadioButton *first = new QRadioButton("&One", &window);
    QRadioButton *second = new QRadioButton("T&wo", &window);
    QRadioButton *third = new QRadioButton("T&hree", &window);
    QLineEdit *text = new QLineEdit(&window);
    std::map<QAbstractButton *, int> clicks;
    SpaceWindow() {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{button, box, first, second, third, text})
            layout->addWidget(w);
        first->setChecked(true);
        for (QAbstractButton *b : window.findChildren<QAbstractButton *>())
            QObject::connect(b, &QAbstractButton::clicked, [this, b] { ++clicks[b]; });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};
} // namespace

TEST(ReturnKey, AHeldSpacePressesEachKindOfControlOnceAndAPressAgainPressesAgain) {
    SpaceWindow w;
    ulong at = 1000;
    for (QAbstractButton *control :
         {static_cast<QAbstractButton *>(w.button), static_cast<QAbstractButton *>(w.box),
          static_cast<QAbstractButton *>(w.second)}) {
        control->setFocus(Qt::TabFocusReason);
        holdkey(&w.window, Qt::Key_Space, at);
        EXPECT_EQ(w.clicks[control], 1) << control->text().toStdString();
        holdkey(&w.window, Qt::Key_Space, at);
        EXPECT_EQ(w.clicks[control], 2) << control->text().toStdString();
    }
    // The box was ticked and cleared, once each: it shows the last change made.
    EXPECT_FALSE(w.box->isChecked());
    EXPECT_TRUE(w.second->isChecked());
    EXPECT_EQ(w.clicks[w.first] + w.clicks[w.third], 0);
    // In a box that takes text a held Space types on: the press and its five repeats.
    w.text->setFocus(Qt::TabFocusReason);
    holdkey(&w.window, Qt::Key_Space, at);
    EXPECT_EQ(w.text->text(), QString(6, ' '));
}

TEST(ReturnKey, ArrowsMoveTheFocusThroughOptionsAndOnlySpaceChooses) {
    SpaceWindow w;
    int toggles = 0;
    for (QRadioButton *option : {w.first, w.second, w.third})
        QObject::connect(option, &QAbstractButton::toggled, [&toggles] { ++toggles; });
    w.first->setFocus(Qt::TabFocusReason);
    const QImage unfocused = w.second->grab().toImage();
    ulong at = 1000;
    holdkey(&w.window, Qt::Key_Down, at); // held: steps on to the last option and stays
    EXPECT_EQ(QApplication::focusWidget(), w.third);
    QTest::keyClick(w.third, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w.second);
    EXPECT_TRUE(showsfocus(w.second->grab().toImage(), unfocused, 96)); // the frame shows where
    EXPECT_TRUE(w.first->isChecked());
    EXPECT_EQ(toggles, 0);
    holdkey(&w.window, Qt::Key_Space, at);
    EXPECT_TRUE(w.second->isChecked());
    EXPECT_EQ(w.clicks[w.second], 1);
    EXPECT_EQ(toggles, 2); // the first cleared, the second chosen
}

// A key held in one window whose first press closed it: its repeats in the window under it
// fire no shortcut there; a fresh press does.
TEST(ReturnKey, AHeldKeysRepeatsFireNoShortcutInAnotherWindow) {
    QDialog under;
    auto *field = new QLineEdit(&under);
    int fired = 0;
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F2), &under);
    QObject::connect(shortcut, &QShortcut::activated, [&fired] { ++fired; });
    under.show();
    QDialog top;
    auto *topfield = new QLineEdit(&top);
    top.show();
    top.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
    topfield->setFocus();
    windowkey(&top, QEvent::KeyPress, Qt::Key_F2, 1000); // the first press, then it closes
    top.hide();
    under.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&under));
    field->setFocus();
    // As the window system sends a key: its shortcut is tried before the press is delivered.
    const auto press = [&](ulong at, bool marked) {
        if (!qt_sendShortcutOverrideEvent(field, at, Qt::Key_F2, Qt::NoModifier, {}, marked))
            windowkey(&under, QEvent::KeyPress, Qt::Key_F2, at, marked);
    };
    press(1033, true);
    windowkey(&under, QEvent::KeyRelease, Qt::Key_F2, 1066);
    press(1066, false);
    EXPECT_EQ(fired, 0);
    windowkey(&under, QEvent::KeyRelease, Qt::Key_F2, 1100);
    press(1300, false);
    EXPECT_EQ(fired, 1);
}

// The window that took a key's first press closes and opens again before the repeats come:
// they type nothing in it.
TEST(ReturnKey, AHeldKeysRepeatsActNotInItsWindowOpenedAgain) {
    SpaceWindow w;
    w.text->setFocus();
    windowkey(&w.window, QEvent::KeyPress, Qt::Key_A, 1000);
    w.window.hide();
    w.window.show();
    QApplication::setActiveWindow(&w.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.window.isActiveWindow(); }));
    w.text->setFocus();
    w.text->end(false); // the focus came back with the text selected
    windowkey(&w.window, QEvent::KeyPress, Qt::Key_A, 1033, true);

    EXPECT_EQ(w.text->text(), "a");
    windowkey(&w.window, QEvent::KeyRelease, Qt::Key_A, 1066);
    windowkey(&w.window, QEvent::KeyPress, Qt::Key_A, 1200);
    EXPECT_EQ(w.text->text(), "aa");
}
