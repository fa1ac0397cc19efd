/*
 * Loads, saves and names .s20 map files, and keeps 256 comment characters in eight 32-cell rows of
 * afrmap, starting at row commentcolumn. A load fills curimage or srcimage. Only a load as current
 * replaces savetext and mapfilename and resets sums, change flags and modified. A save packs
 * curimage into the last loaded text, so bytes outside the image stay as the file had them.
 */
#include "core/mapfile.h"

#include "core/calimage.h"
#include "core/flags.h"
#include "core/frmdec1.h"
#include "core/linecheck.h"
#include "core/maptext.h"
#include "platform/forms.h"
#include "platform/programfolder.h"
#include "platform/readfile.h"
#include "platform/savefile.h"

#include <QFileInfo>
#include <QLabel>

namespace korvane {

QByteArray filetext;
QByteArray savetext;
QString mapfilename;
QString srcfilename;

namespace {
constexpr int commentcolumn = 42;

bool commentcharacter(int c) {
    // Printable ASCII from space through 127; every other value is stored or cleaned to 0.
    return c >= 32 && c <= 127;
}
} // namespace

QString templatefile() {
    return programfolder() + "template.s20";
}

QString mapfilepattern() {
    const QString folder =
        mapfilename.isEmpty() ? programfolder() : QFileInfo(mapfilename).absolutePath() + '/';
    return folder + "*.s20";
}

QString readmapfile(const QString &path, QByteArray &text) {
    const QString reason = readwholefile(path, mapfilelength, text);
    if (!reason.isEmpty()) return QString("Cannot open %1: %2").arg(path, reason);
    return {};
}

QString loadmapfile(const QString &path, bool ascurrent) {
    QByteArray text;
    QString error = readmapfile(path, text);
    calimage &image = ascurrent ? curimage : srcimage;
    if (!error.isEmpty()) return error;
    error = unpackimage(text, image);
    if (!error.isEmpty()) return QString("%1\n%2").arg(path, error);

    // filetext takes every good load, source or current; the early return below leaves the current
    // file's state untouched.
    filetext = text;
    if (!ascurrent) {
        srcfilename = path;
        return {};
    }
    savetext = text;
    mapfilename = path;
    showmapfilename();
    calcmapsums();
    clearchanged();
    modified = 0;
    sumlines(text);
    checklinesigs();
    readcomments();
    return {};
}

QString savemapfile(const QString &path) {
    // Text of the wrong length, such as before any load, falls back to a blank map.
    QByteArray text = savetext.size() == mapfilelength ? savetext : blankmaptext();
    packimage(curimage, text);
    const QString error = writewholefile(path, text);
    if (!error.isEmpty()) return error;
    savetext = text;
    mapfilename = path;
    showmapfilename();
    return {};
}

QString commenttext(const calimage &image) {
    QString text;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 32; ++j)
            text += QChar(image.afrmap[commentcolumn + i][j]);
    return text;
}

void storecomments(calimage &image, const QString &text) {
    // The text is cut or padded with spaces to exactly 256 characters. Character 40, for example,
    // lands in row 43, column 8.
    const QString line = text.left(256).leftJustified(256, ' ');
    for (int n = 0; n < 256; ++n) {
        const int c = line[n].unicode();
        image.afrmap[commentcolumn + n / 32][n % 32] = commentcharacter(c) ? int16_t(c) : 0;
    }
}

void readcomments() {
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 32; ++j) {
            int16_t &c = curimage.afrmap[commentcolumn + i][j];
            // Cells holding anything but a comment character are set to 0 in place, so the
            // comments window shows only clean text.
            if (!commentcharacter(c)) c = 0;
        }
    if (loaded<frmdec1>()) form<frmdec1>()->showcomments();
}

void showmapfilename() {
    if (loaded<frmdec1>()) form<frmdec1>()->setWindowTitle(mapfilename);
}

} // namespace korvane
