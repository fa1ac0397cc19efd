// Which com1 the simulator takes for a killed simulator's link.
#include "simeculink.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using korvane::test::SimEcuLinkClaim;

// Only a simulator's own link, into the terminal its lock names, is taken, and only when no
// running simulator holds the lock, even when the terminal it leads to is open (another
// program got the killed simulator's number); a link into /dev/pts/ a tuner made (a bridge to
// a real ECU) is not. The link itself stays for the simulator to replace.
TEST(SimEcuLinkClaim, TakesOnlyALinkNoRunningSimulatorHolds) {
    QTemporaryDir folder;
    const QString link = folder.path() + "/com1";
    const int reused = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(reused, 0);
    const QString reusedpath = ::ptsname(reused);
    struct Row {
        QString target;   // empty: a file
        QString recorded; // the terminal the lock names
        bool running;     // a simulator holds the lock
        const char *said; // %1 the link, %2 the target; "replaced" when it is taken
        bool linkedlater =
            false; // the link is newer than the record: a tuner's bridge made
                   // after a killed simulator, into the terminal that took its number
    };
    for (const Row &row : {
             Row{reusedpath, reusedpath, false,
                 "replaced the stale link %1 (to %2, left by a simulator"},
             Row{reusedpath, "", false, "%1 leads to %2, a terminal no simulator linked"},
             Row{reusedpath, reusedpath, false, "%1 leads to %2, a terminal no simulator linked",
                 true},
             Row{reusedpath, "/dev/pts/999", false,
                 "%1 leads to %2, a terminal no simulator linked"},
             Row{reusedpath, reusedpath, true,
                 "%1 is held by a running simulator (it holds the lock %1.lock)"},
             Row{"/dev/null", "/dev/null", false, "%1 leads to /dev/null; left alone, not started"},
             Row{"/dev/ttyUSB7", "", false,
                 "%1 leads to /dev/ttyUSB7, which is not there (an unplugged"},
             Row{"", "", false, "%1 is not a link; left alone"},
         }) {
        QFile::remove(link);
        QFile file(link);
        ASSERT_TRUE(row.target.isEmpty() ? file.open(QIODevice::WriteOnly)
                                         : QFile::link(row.target, link));
        QFile lock(link + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(row.recorded.toUtf8() + "\n");
        lock.close();
        if (row.linkedlater) {
            ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
            ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                         QFileDevice::FileModificationTime));
            lock.close();
        }
        std::optional<SimEcuLinkClaim> running;
        if (row.running) running.emplace(link);

        SimEcuLinkClaim claim(link);
        EXPECT_EQ(claim.granted(), QString(row.said).startsWith("replaced")) << row.said;
        EXPECT_TRUE(claim.note().startsWith(QString(row.said).arg(link, row.target)))
            << claim.note().toStdString();
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), row.target);
        // The terminal a granted claim records marks the link as a simulator's own.
        if (claim.granted()) {
            ASSERT_TRUE(claim.record("/dev/pts/77"));
            ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
            EXPECT_EQ(lock.readAll(), "/dev/pts/77\n");
            lock.close();
        }
    }
    ::close(reused);
}
