#include "platform/savefile.h"

#include "platform/readfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#else
#include <io.h>
#endif

namespace korvane {

namespace {
#ifdef Q_OS_UNIX
FileSync systemsync = ::fsync;
#else
FileSync systemsync = ::_commit;
#endif
FileSync filesync = systemsync;

// What the link at path holds, as written: a relative text counts from the link's own folder.
QString linktext(const QString &path) {
#ifdef Q_OS_UNIX
    QByteArray text(4096, '\0');
    const ssize_t length =
        ::readlink(QFile::encodeName(path).constData(), text.data(), size_t(text.size()));
    if (length <= 0 || length >= text.size()) return {};
    text.truncate(length);
    return QFile::decodeName(text);
#else
    return QFileInfo(path).symLinkTarget();
#endif
}

// path with its folder as the system finds it: every link in the folder's path followed, so a
// ".." that comes next climbs from the real folder, as the system's own lookup does (Qt's path
// functions would drop "x/.." as text). path itself where the folder is not there: the write
// then fails with the system's reason.
QString infolderasfound(const QString &path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash == 0 ? 1 : slash);
#ifdef Q_OS_UNIX
    char *found = ::realpath(QFile::encodeName(folder).constData(), nullptr);
    if (!found) return path;
    QString real = QFile::decodeName(found);
    ::free(found);
#else
    const QString real = QDir(folder).canonicalPath();
    if (real.isEmpty()) return path;
#endif
    return (real.endsWith('/') ? real : real + '/') + path.mid(slash + 1);
}

// The file a save at path replaces: path itself, or the file at the end of its chain of links,
// each step taken as the system takes it (a relative link from the real folder the link lies
// in, never from the way the tuner reached it); empty when the chain does not end within the
// system's own limit (a loop). QSaveFile would follow a link by joining its text to the path,
// which through a linked folder can name another file.
QString replacedfile(const QString &path) {
    constexpr int mostlinks = 40; // as the system follows them before ELOOP
    QString file = infolderasfound(path);
    for (int links = 0; QFileInfo(file).isSymLink(); ++links) {
        const QString text = linktext(file);
        if (links == mostlinks || text.isEmpty()) return {};
        const QString next =
            text.startsWith('/') ? text : file.left(file.lastIndexOf('/') + 1) + text;
        file = infolderasfound(next);
    }
    return file;
}

// Puts the folder's entry for the renamed file on the disk, where the system can sync a folder.
// The file's bytes are already there, and a failure here cannot undo the replacement: at worst
// a crash brings back the old file, whole.
void syncfolder(const QString &path) {
#ifdef Q_OS_UNIX
    const int folder =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    filesync(folder);
    ::close(folder);
#else
    Q_UNUSED(path);
#endif
}
} // namespace

QString writtennotice(const QString &kind, const QString &path) {
    const QFileInfo file(path);
    return QString("The %1 \"%2\" was written in %3")
        .arg(kind, file.fileName(), QDir::toNativeSeparators(file.absolutePath() + '/'));
}

void setfilesync(FileSync sync) {
    filesync = sync ? sync : systemsync;
}

WholeFile::WholeFile(const QString &path)
    : path(path), target(replacedfile(path)), file(target.isEmpty() ? path : target) {
    if (target.isEmpty()) {
        why = qt_error_string(ELOOP);
        failed = true;
        return;
    }
    // Unbuffered: QSaveFile's commit reports success although the buffered bytes it flushed
    // at the end did not fit on the disk.
    failed = !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool WholeFile::write(const QByteArray &bytes) {
    // A disk that fills takes part of a write without a word; the next write says why.
    for (qint64 done = 0; !failed && done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) failed = true;
        done += written;
    }
    return !failed;
}

QString WholeFile::commit() {
    if (!failed && file.error() == QFileDevice::NoError && file.flush()) {
        // QSaveFile's own commit syncs too, but ignores the result and renames all the same: a
        // disk that lost the bytes would replace the old file with nothing.
        if (filesync(file.handle()) != 0) {
            why = qt_error_string(errno);
        } else if (file.commit()) {
            syncfolder(target);
            return {};
        }
    }
    if (why.isEmpty()) why = file.errorString();
    if (file.isOpen()) file.cancelWriting();
    if (why.isEmpty()) why = "the file was not written whole";
    return QString("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), why);
}

QString writewholefile(const QString &path, const QByteArray &bytes) {
    WholeFile file(path);
    file.write(bytes);
    return file.commit();
}

QString copywholefile(const QString &source, const QString &destination) {
    QByteArray bytes;
    if (const QString reason = readwholefile(source, -1, bytes); !reason.isEmpty()) return reason;
    WholeFile out(destination);
    out.write(bytes);
    return out.commit().isEmpty() ? QString() : out.reason();
}

} // namespace korvane
