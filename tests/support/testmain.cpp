#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/programfolder.h"
#include "platform/serialport.h"
#include "platform/windowrules.h"
#include "platform/workbook.h"
#include "simecu.h"

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Whatever a test leaves in the program folder stays out of the tuner's own.
    const QTemporaryDir folder;
    korvane::setprogramfolder(folder.path());
    korvane::installwindowrules(); // as the program does
    // A test never launches the desktop's spreadsheet application.
    korvane::setworkbookopener([](const QString &) { return true; });
    // A wait whose time is up gives up only once the simulated ECU has nothing on its way, so
    // a busy computer slows the tests without failing them.
    korvane::setlinequiet(korvane::test::SimEcu::settleall);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
