#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/programfolder.h"
#include "platform/windowrules.h"
#include "platform/workbook.h"

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Whatever a test leaves in the program folder stays out of the tuner's own.
    const QTemporaryDir folder;
    korvane::setprogramfolder(folder.path());
    korvane::installwindowrules(); // as the program does
    // A test never launches the desktop's spreadsheet application.
    korvane::setworkbookopener([](const QString &) { return true; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
