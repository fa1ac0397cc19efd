/*
 * Tests of the main editing window driven through the MainWindow fixture, covering its offline
 * opening state, layout at the least width, the map menus, online limits, gated tools, axis
 * switching, saving and the sync warning. Each test sets shared globals such as curmap, currpm,
 * curload, curimage, the prefs and the online state, then triggers a menu action or calls a window
 * slot directly, and checks labels, grid text and those globals afterwards. Hooks in fuel1links()
 * are swapped for counters, so a tool window counts as opened without appearing. The responder
 * answers prompts and records what was asked, and notices counts each message.
 */
#include "core/buildprofile.h"
#include "core/calimage.h"
#include "core/colours.h"
#include "core/editorstate.h"
#include "core/flags.h"
#include "core/linecheck.h"
#include "core/linestate.h"
#include "core/livedata.h"
#include "core/mainwindowhooks.h"
#include "core/mapfile.h"
#include "core/names.h"
#include "core/prefs.h"
#include "editor/celltext.h"
#include "editor/frmfuel1.h"
#include "editor/frmfuel1links.h"
#include "editor/frmwarn6.h"
#include "editor/mapcatalogue.h"
#include "mainwindowfixture.h"
#include "platform/beep.h"
#include "platform/forms.h"
#include "platform/mapgrid.h"
#include "responder.h"
#include "tempfolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::test;

// Checks the state the fixture's fresh window shows offline: map 1, load cell 1, the live loop
// running every 100 ms and the grid holding focus.
TEST_F(MainWindow, OpensOfflineOnTheFuelMapMaximised) {
    EXPECT_EQ(curmap, 1);
    EXPECT_EQ(curload, 1);
    EXPECT_EQ(online, 0);
    EXPECT_EQ(livewrite, flagset);
    EXPECT_EQ(window->lblMap->text(), "Fuel");
    EXPECT_EQ(window->Label1->text(), "0 rpm");
    EXPECT_EQ(window->Label42->text(), "offline");
    EXPECT_EQ(window->windowTitle(), mapfilename);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(window->Timer1->interval(), 100);
    EXPECT_TRUE(window->mapgrid->hasFocus());
    // The grid cell must match cellvaluetext for the same raw byte, with the cam-degree form off
    // and no spread, so the grid and the text helper cannot drift apart.
    EXPECT_EQ(window->mapgrid->text(5, 7), cellvaluetext(1, curimage.fuelmap[5][7], false, 0));
    // Row -1 addresses the heading row; column 0 of the fuel map heads at 760 mmHg.
    EXPECT_EQ(window->mapgrid->text(-1, 0), "760 mmHg");
    EXPECT_EQ(window->lblTrim->text(), "0.005");
    // The panel's Mode button leaves the hint line's first letters in view.
    EXPECT_LT(window->Command6->geometry().right(), window->Text1->geometry().left());

    // Offline a tick of the live loop only lets edits through.
    editready = 0;
    // editready is cleared first so the tick's effect can be seen: offline, one tick sets it back
    // to flagset.
    window->Timer1_Timer();
    EXPECT_EQ(editready, flagset);

    // The serial link reaches the window while it is open, and no longer after Exit.
    ASSERT_TRUE(bool(mainwindowhooks().setstatus));
    // The text goes through mainwindowhooks().setstatus, asserted just above, so a missing hook
    // fails the assert instead of looking like a wrong label.
    setmainstatus("error");
    EXPECT_EQ(window->Label42->text(), "error");
    window->mnuExit_Click();
    // Exit only schedules deletion; flushing DeferredDelete is what makes loaded<frmFuel1>() false
    // and lets the cleared hook be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(loaded<frmFuel1>());
    EXPECT_FALSE(bool(mainwindowhooks().setstatus));

    // Full size before any desktop acts on the maximise request (there may be none), and a
    // Hold of the closed window does not carry over.
    panelhold = 255;
    // form<frmFuel1>() opens a new window, which must already match the screen's available area.
    // panelhold was set to 255 just before, so reading 0 shows that opening clears it.
    EXPECT_EQ(form<frmFuel1>()->size(),
              QGuiApplication::primaryScreen()->availableGeometry().size());
    EXPECT_EQ(panelhold, 0);
}

// Opened again offline, the window shows in bold the mode each axis of the cursor keeps.
TEST_F(MainWindow, OpenedAgainTheHoldAndTrackButtonsShowTheCursorsMode) {
    // Both values go through a reopen, so each pair is checked both ways: of Command8 and Command7
    // (rpm) and of Command1 and Command2 (load), exactly one is bold.
    for (const int16_t held : {prefon, prefoff}) {
        rpmhold = loadhold = held;
        reopen();
        const bool bold = held != 0;
        EXPECT_EQ(window->Command8->font().bold(), bold); // rpm hold
        EXPECT_EQ(window->Command7->font().bold(), !bold);
        EXPECT_EQ(window->Command1->font().bold(), bold); // load hold
        EXPECT_EQ(window->Command2->font().bold(), !bold);
    }
}

// The layout check runs at the computed least width and again at 800.
TEST_F(MainWindow, AtItsLeastWidthEveryButtonAndTheLinkStatusShowWhole) {
    // Where the screen is narrower than the window needs, the screen wins.
    const int least = frmFuel1::leastwidth();
    // Example: if leastwidth() exceeded a screen's available width, the minimum would be that
    // screen width.
    EXPECT_EQ(window->minimumWidth(),
              std::min(least, QGuiApplication::primaryScreen()->availableGeometry().width()));
    window->showNormal();
    // Lowering the minimum to 800 lets the loop resize to 800 even when leastwidth() is larger.
    window->setMinimumWidth(800); // as on a screen 800 wide
    window->Label2->setText("7000 rpm ");
    // processEvents lets the layout settle before the geometry is read.
    for (const int width : {least, 800}) {
        window->resize(width, 600);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->width(), width);
        // The engine-speed label, the link status and every visible push button must each lie
        // inside the window.
        QList<QWidget *> checked = {window->Label2, window->Label42};
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (button->isVisible()) checked << button;
        for (const QWidget *control : checked) {
            const std::string name = control->property("text").toString().toStdString();
            EXPECT_TRUE(window->rect().contains(control->geometry())) << name << " " << width;
            // Only direct children are compared, so a control's own child widgets are not counted
            // as overlaps.
            for (const QWidget *other : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(other == control || !other->isVisible() ||
                            !control->geometry().intersects(other->geometry()))
                    << name << " under " << other->metaObject()->className() << " " << width;
        }
        // The qualified call reads the text QLabel itself holds, so the label must keep all of
        // "7000 rpm " even where a smaller font is used to fit it.
        EXPECT_EQ(window->Label2->QLabel::text(), "7000 rpm "); // whole, if in a smaller face
        EXPECT_EQ(window->Label42->QLabel::text(), "offline");
    }
}

// Each menu group holds an action array, its count and the number of its first map; the seven
// groups run in order over maps 1 to 43.
TEST_F(MainWindow, EveryMapEntrySelectsItsMapAndTitle) {
    struct Menu {
        QAction **actions;
        int count, first;
        QString hint;
    };
    // An empty hint means triggering the entry leaves the hint line as it was.
    const Menu menus[] = {
        {window->mnuRamMapGroup, 7, 1, QString()},
        {window->mnuCont1, 8, 8, " Offline editing control map"},
        {window->mnuCont2, 8, 16, " Offline editing control map"},
        {window->mnuCont3, 8, 24, " Offline editing control map"},
        {window->mnuPwm2D, 8, 32, " Offline editing 2D PWM map"},
        {window->mnuPwm3D, 3, 40, " Offline editing 3D PWM map"},
        {&window->mnuAFR, 1, 43, " Offline editing AFR target map"},
    };
    // Titles for maps 8 to 31, indexed by map - 8. Maps 1 to 7 take theirs from mapnames, 32 to 42
    // read "PWM MAP n" with n = map - 31, and map 43 reads "AFR target".
    const QStringList titles = {"Coolant temp trim",
                                "Injector response",
                                "Air temp trim",
                                "Gear spark trim",
                                "Injection phasing",
                                "Throttle pump",
                                "Post start enrichment",
                                "Knock threshold",
                                "Boost target",
                                "Air temp spark trim",
                                "Coolant temp spark trim",
                                "Idle speed target",
                                "Dwell",
                                "Cranking enrichment",
                                "Start primer",
                                "TPS fuel trim",
                                "Fuel cut limit",
                                "Trim by gear",
                                "Dwell trim",
                                "Knock fuel add",
                                "Closed loop limit",
                                "Autotune rate",
                                "Max ISC integrator",
                                "Min AC ISC integrator"};
    // Per map: raw 200 as shown (scale, offset and source cell), the step label of step 1 and,
    // for the tables, the corner caption and the header of entry 1.
    const QStringList shown = {"1",    "5.76", "5.76", "200", "72",  "72",   "200", "100",  "1",
                               "7.2",  "72",   "200",  "80",  "100", "4",    "30",  "72",   "72",
                               "1600", "8",    "200",  "16",  "7.2", "1600", "7.2", "2.88", "20",
                               "165",  "200",  "80",   "80",  "80",  "80",   "80",  "80",   "80",
                               "80",   "80",   "80",   "80",  "80",  "80",   "20"};
    // One step label per map, indexed by map - 1 like shown. Example: map 1 shows raw 200 as 1,
    // which is 200 times its step of 0.005.
    const QStringList steps = {
        "0.005", "0.08", "0.08", "1",    "1",    "1",   "1",   "0.5", "0.005", "0.1", "1",
        "1",     "0.4",  "0.5",  "0.02", "0.15", "1",   "1",   "8",   "0.04",  "1",   "0.08",
        "0.1",   "8",    "0.1",  "0.04", "0.1",  "3",   "1",   "0.4", "0.4",   "0.4", "0.4",
        "0.4",   "0.4",  "0.4",  "0.4",  "0.4",  "0.4", "0.4", "0.4", "0.4",   "0.1"};
    // captions and headers cover only maps 8 to 31, indexed by map - 8.
    const QStringList captions = {"enr. %", "ms",     "enr. %",   "degrees", "degrees", "enr. %",
                                  "enr. %", "volts",  "psi",      "degrees", "degrees", "rpm",
                                  "ms",     "enr. %", "ms",       "enr. %",  "rpm",     "enr. %",
                                  "ms",     "enr. %", "vac mmHg", "I term",  "I %",     "I %"};
    const QStringList headers = {
        "-10 C",   "10.3 V", "-10 C",   "gear 2",        "800 RPM", "800 RPM", "-10 C", "800 RPM",
        "800 RPM", "-10 C",  "-10 C",   "-10 C",         "10.3 V",  "-10 C",   "-10 C", "7 % TPS",
        "-10 C",   "gear 2", "800 RPM", "1 deg. retard", "800 RPM", "800 RPM", "-10 C", "-10 C"};
    // The first cell of each map where the image holds it; only the map shown holds 200.
    auto setsource = [](int map, int raw) {
        // setsource writes into the first cell the map reads from: fuelmap for map 1, rammaps row
        // 32 × (map - 2) for maps 2 to 7, settings row map + 8 for 8 to 39, pwmmaps row 24 × (map
        // - 40) for 40 to 42, and afrmap otherwise. Example: map 3 uses rammaps[32][0] and map 41
        // uses pwmmaps[24][0].
        if (map == 1)
            curimage.fuelmap[0][0] = raw;
        else if (map <= 7)
            curimage.rammaps[32 * (map - 2)][0] = int16_t(raw);
        else if (map <= 39)
            curimage.settings[map + 8][0] = int16_t(raw);
        else if (map <= 42)
            curimage.pwmmaps[24 * (map - 40)][0] = int16_t(raw);
        else
            curimage.afrmap[0][0] = int16_t(raw);
    };
    int entries = 0;
    for (const Menu &menu : menus)
        for (int i = 0; i < menu.count; ++i, ++entries) {
            const int map = menu.first + i;
            // The hint and cursor are set to known values before each trigger, so the reset to 0,
            // 0 and any change of hint can be seen.
            window->Text1->setText("previous hint");
            currpm = 3;
            curload = 4;
            setsource(map, 200);
            menu.actions[i]->trigger();
            ASSERT_EQ(curmap, map);
            QString title;
            if (map <= 7)
                title = mapnames[map - 1];
            else if (map <= 31)
                title = titles[map - 8];
            else if (map <= 42)
                title = "PWM MAP " + QString::number(map - 31);
            else
                title = "AFR target";
            EXPECT_EQ(window->lblMap->text(), title) << "map " << map;
            // Offline every entry starts the map at its first cell.
            EXPECT_EQ(currpm, 0);
            EXPECT_EQ(curload, 0);
            EXPECT_EQ(window->Text1->text(), menu.hint.isEmpty() ? "previous hint" : menu.hint);
            EXPECT_TRUE(window->mapgrid->hasFocus()) << "map " << map;
            EXPECT_EQ(window->mapgrid->text(0, 0), shown[map - 1]) << "map " << map;
            EXPECT_EQ(window->lblTrim->text(), steps[map - 1]) << "map " << map;
            // The source is cleared once its cell has been read, so 200 is not left in the image
            // while later maps are checked.
            setsource(map, 0);
            if (map >= 8 && map <= 31) {
                EXPECT_EQ(window->mapgrid->text(-1, -1), captions[map - 8]);
                EXPECT_EQ(window->mapgrid->text(-1, 1), headers[map - 8]);
            } else if (map >= 32 && map <= 39) {
                EXPECT_EQ(window->mapgrid->text(-1, -1), "duty %");
                EXPECT_EQ(window->mapgrid->text(-1, 1), "7% X");
            } else if (map >= 40 && map <= 42) {
                // Column -1 addresses the row headings: on a 3D PWM map row 23 is headed 99% X,
                // and column 1 is headed 4% Y.
                EXPECT_EQ(window->mapgrid->text(23, -1), "99% X");
                EXPECT_EQ(window->mapgrid->text(-1, 1), "4% Y");
            }
        }
    // 7 + 8 + 8 + 8 + 8 + 3 + 1 = 43, one entry per map.
    EXPECT_EQ(entries, 43);
}

// With the cursor set to row 25, column 20 before the preferences map redraws, the grid must
// scroll to show that cell and keep it current.
TEST_F(MainWindow, AMapRedrawnAroundAKeptCursorShowsIt) {
    currpm = 25;
    curload = 20;
    window->mnuPrefs_Click();
    const MapGrid &grid = *window->mapgrid;
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualItemRect(grid.item(25, 20))));
    EXPECT_EQ(grid.currentrow(), 25);
    EXPECT_EQ(grid.currentcolumn(), 20);
}

TEST_F(MainWindow, OnlineTheMainMapsKeepTheCursorAndAPendingEntryBlocksEveryChoice) {
    goonline();
    currpm = 3;
    curload = 4;
    // Online, a RAM map keeps the cursor at 3, 4, while the control map entry below moves to map
    // 16 with load reset to 0.
    window->mnuRamMapGroup_Click(3);
    EXPECT_EQ(curmap, 4);
    EXPECT_EQ(currpm, 3);
    EXPECT_EQ(curload, 4);
    window->mnuCont2_Click(0);
    EXPECT_EQ(curmap, 16);
    EXPECT_EQ(curload, 0);
    EXPECT_EQ(window->Text1->text(), " Press enter after editing to make permanent changes");

    bool settingsopened = false;
    fuel1links().settings = [&] { settingsopened = true; };
    // With an entry pending, the four choices below are each refused and leave map 16 in place.
    // The settings hook is never called, and the refusal notice is counted once per choice.
    entrypending = true;
    const QString pressenter =
        "You should press enter to complete each cell entry or group cell entry. Please press "
        "enter after this message is unloaded to complete the cell entry of group cell entry.";
    window->mnuAFR_Click();
    window->mnuPwm3D_Click(1);
    window->mnuSettings_Click();
    window->mnuTrig_Click();
    EXPECT_EQ(curmap, 16);
    EXPECT_FALSE(settingsopened);
    EXPECT_EQ(notices(pressenter), 4);
    // Forced: shown even while the user hides notices.
    hidemessages = prefon;
    window->mnuAFR_Click();
    EXPECT_EQ(notices(pressenter), 5);
}

TEST_F(MainWindow, GatedEntriesRefuseWithTheirMessage) {
    int opened = 0;
    auto opener = [&] { ++opened; };
    frmfuel1links &links = fuel1links();
    // Every tool opener is a counter, so opening a tool is counted without a window.
    links.monitor = links.importmap = links.triggers = links.angle = links.floatgrid = opener;
    reopen();
    EXPECT_TRUE(window->mnuZero->isEnabled());
    EXPECT_FALSE(window->mnuSettings->isEnabled()); // no settings window in the program yet
    EXPECT_TRUE(window->mnucom1->isEnabled());
    EXPECT_TRUE(window->mnuVersion->isEnabled());

    // Offline, Zero and Version refuse with one notice each, while Import map and Triggers open
    // and bring the count to 2.
    window->mnuZero->trigger();
    window->mnuVersion->trigger();
    EXPECT_EQ(notices("Tool not available offline"), 2);
    window->mnuImportMap->trigger();
    window->mnuTrig->trigger();
    EXPECT_EQ(opened, 2);

    // Online the gates reverse: Import map and Triggers refuse with their own messages, and only
    // Zero opens, bringing the count to 3.
    goonline();
    window->mnuImportMap->trigger();
    EXPECT_EQ(notices("Tool not available online"), 1);
    window->mnuTrig->trigger();
    EXPECT_EQ(notices("Triggers are not available on-line"), 1);
    EXPECT_EQ(opened, 2);
    window->mnuZero->trigger();
    EXPECT_EQ(opened, 3);
    // Back offline for the hidden-notice check below.
    gooffline(Offline::windowclosing);

    // Not forced: the user may hide these.
    hidemessages = prefon;
    window->mnuZero->trigger();
    // The count stays at 2 with notices hidden, so this refusal honours hidemessages.
    EXPECT_EQ(notices("Tool not available offline"), 2);
    hidemessages = prefoff;

    // The drawings and the floating grid only for the maps that have them, silently.
    const std::size_t asked = responder.asked.size();
    curmap = 8;
    window->mnuAngle->trigger();
    window->mnuFloatGrid->trigger();
    curmap = 40;
    window->mnuAngle->trigger();
    EXPECT_EQ(opened, 3);
    window->mnuFloatGrid->trigger();
    curmap = 43;
    window->mnuAngle->trigger();
    window->mnuFloatGrid->trigger();
    EXPECT_EQ(opened, 6);
    EXPECT_EQ(responder.asked.size(), asked);
}

TEST_F(MainWindow, AxesQuickswitchAsksFirstAndOnlyOnPwmMapsOffline) {
    int switched = 0;
    fuel1links().switchaxes = [&] { ++switched; };
    reopen();
    curmap = 41;
    // The cancelled question leaves the axes unswitched; the call that follows switches them once.
    responder.answercancel();
    window->mnuSwitchAxes_Click();
    EXPECT_TRUE(responder.wasasked("This action will switch the axes of the current 3D map"));
    EXPECT_EQ(switched, 0);
    window->mnuSwitchAxes_Click();
    EXPECT_EQ(switched, 1);
    const std::size_t asked = responder.asked.size();
    // A non-PWM map offline and a PWM map online both skip the question and the switch, so the
    // prompt count and switch count stay put.
    curmap = 4;
    window->mnuSwitchAxes_Click();
    goonline();
    curmap = 41;
    window->mnuSwitchAxes_Click();
    EXPECT_EQ(responder.asked.size(), asked);
    EXPECT_EQ(switched, 1);
}

TEST_F(MainWindow, SaveWritesOnlyAChosenFileAndReportsAFailure) {
    const QString before = mapfilename;
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);

    // A cancelled save writes no file and leaves the name, the title and the live loop as they
    // were.
    responder.answercancel();
    window->mnuMainSave_Click();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), files);
    EXPECT_EQ(mapfilename, before);
    EXPECT_EQ(window->windowTitle(), before);
    EXPECT_TRUE(window->Timer1->isActive());

    // A folder that does not exist: the user is told, and nothing changes.
    responder.answerok(folder.file("missing/tune.s20"));
    // A path in a missing folder brings a "not saved" prompt and changes nothing.
    window->mnuMainSave_Click();
    EXPECT_TRUE(responder.wasasked("not saved"));
    EXPECT_EQ(mapfilename, before);
    EXPECT_EQ(window->windowTitle(), before);
    EXPECT_TRUE(window->Timer1->isActive());

    const QString target = folder.file("tune.s20");
    responder.answerok(target);
    window->mnuMainSave_Click();
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(mapfilename, target);
    EXPECT_EQ(window->windowTitle(), target);
    // A copy is taken before reloading. Loading must return an empty error, and the reloaded fuel
    // map and settings must match the copy byte for byte.
    const calimage saved = curimage;
    ASSERT_EQ(loadmapfile(target, true), QString());
    EXPECT_EQ(std::memcmp(saved.fuelmap, curimage.fuelmap, sizeof saved.fuelmap), 0);
    EXPECT_EQ(std::memcmp(saved.settings, curimage.settings, sizeof saved.settings), 0);
}

// Save as opens where the current map file lies; its own pattern handed back is no file name.
TEST_F(MainWindow, SaveOpensInTheFolderOfTheCurrentFile) {
    // The cases are a file at the folder root and one in a subfolder. The dialog must be offered
    // that folder's pattern, and the pattern given back must leave mapfilename unchanged.
    for (const auto &[current, pattern] :
         {std::pair{folder.file("template.s20"), folder.file("*.s20")},
          std::pair{folder.file("maps/tune.s20"), folder.file("maps/*.s20")}}) {
        mapfilename = current;
        responder.answerok(pattern);
        window->mnuMainSave_Click();
        EXPECT_EQ(responder.asked.back().text, pattern);
        EXPECT_EQ(mapfilename, current);
    }
}

TEST_F(MainWindow, TheSyncWarningBeepsCentresAndClosesOnOk) {
    const int beeps = beepcount();
    QString caption;
    QPoint centre;
    // The zero-delay shot runs once the modal warning's own loop is turning. It records the
    // caption and centre, then presses Space on Command1 to close the warning.
    QTimer::singleShot(0, [&] {
        auto *warning = qobject_cast<frmWarn6 *>(QApplication::activeModalWidget());
        ASSERT_NE(warning, nullptr);
        caption = warning->windowTitle();
        centre = warning->geometry().center();
        QTest::keyClick(warning->Command1, Qt::Key_Space);
    });
    // The warning is opened through the hook, which must beep once and be centred on the primary
    // screen.
    mainwindowhooks().syncwarning();
    EXPECT_EQ(caption, "Syncronisation warning!");
    EXPECT_EQ(beepcount(), beeps + 1);
    const QPoint screencentre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((centre - screencentre).manhattanLength(), 10); // a window frame may shift it
    // Deletion is flushed so that loaded<frmWarn6>() shows the warning is gone after Ok.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(loaded<frmWarn6>());
}
