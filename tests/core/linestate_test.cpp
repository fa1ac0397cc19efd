// Going offline sets every fact about the line before it tells the tuner, whose notice of a
// lost port stays until dismissed: the real message window, its timer and every other running.
#include "core/editorstate.h"
#include "core/flags.h"
#include "core/frmwarn9.h"
#include "core/linestate.h"
#include "platform/forms.h"
#include "responder.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korvane;

TEST(LineState, ALostPortsNoticeStaysUntilDismissedAndComesAfterEveryFact) {
    resetlinestate();
    goonline();
    entrypending = true;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(loaded<frmWarn9>() && form<frmWarn9>()->isVisible());
        // Its own ticks, for longer than the longest timed message stays (8 s).
        for (int tick = 0; tick < 100; ++tick)
            form<frmWarn9>()->Timer1_Timer();
        ASSERT_TRUE(form<frmWarn9>()->isVisible());
        EXPECT_EQ(online, 0);
        EXPECT_FALSE(entrypending);
        EXPECT_TRUE(syncwarningdue()); // the entry never sent
        EXPECT_EQ(offlinetext(), "The serial port stopped working (unplugged)");
        seen = true;
        QTest::keyClick(form<frmWarn9>(), Qt::Key_Escape);
    });
    gooffline(Offline::portlost, "unplugged");
    EXPECT_TRUE(seen);
    EXPECT_FALSE(loaded<frmWarn9>() && form<frmWarn9>()->isVisible());
    resetlinestate();
}

// The mark that the ECU may differ is about the ECU: it outlives the program, a mark file that
// is there but cannot be read counts, and a mark the disk cannot keep is told.
TEST(LineState, TheEcuMarkOutlivesTheProgram) {
    test::TempProgramFolder folder(false);
    test::Responder responder;
    const auto startagain = [] {
        resetlinestate();
        readecumark();
        return syncwarningdue();
    };
    EXPECT_FALSE(startagain());
    markecumaydiffer();
    EXPECT_TRUE(startagain());
    markuploaded();
    EXPECT_FALSE(startagain());
    markecumaydiffer();
    markdownloaded();
    EXPECT_FALSE(startagain());

    ASSERT_TRUE(QDir(folder.path()).mkdir("ecumark.dat"));
    EXPECT_TRUE(startagain());
    markdownloaded(); // a folder is not removed: the mark stays, and the tuner is told
    EXPECT_TRUE(responder.wasasked("could not be noted for the next start"));
    EXPECT_TRUE(startagain());
    ASSERT_TRUE(QDir(folder.path()).rmdir("ecumark.dat"));

    QFile::link(folder.file("nowhere/mark"), folder.file("ecumark.dat"));
    EXPECT_TRUE(startagain());
    resetlinestate();
}
