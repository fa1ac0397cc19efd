/*
 * Reads a whole file, or only its first limit bytes, and returns an empty string on success or an
 * error text. On Unix the path is opened without blocking and checked with fstat, so a directory,
 * pipe or device is refused before anything reads it. The checked descriptor is then handed to
 * QFile.
 */
#include "platform/readfile.h"

#include <QFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvane {

QString readwholefile(const QString &path, qint64 limit, QByteArray &bytes) {
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without waiting, so a pipe is seen for what it is before anything blocks on it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return qt_error_string(errno);
    struct stat found {};
    if (::fstat(fd, &found) != 0) {
        // errno is kept here because close may overwrite it.
        const int error = errno;
        ::close(fd);
        return qt_error_string(error);
    }
    if (!S_ISREG(found.st_mode)) {
        ::close(fd);
        return S_ISDIR(found.st_mode) ? qt_error_string(EISDIR)
                                      : QStringLiteral("not a regular file");
    }
    // With AutoCloseHandle the QFile closes the descriptor once it is opened. Until then, it is
    // closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
#endif
    const QByteArray read = limit < 0 ? file.readAll() : file.read(limit);
    if (file.error() != QFileDevice::NoError) return file.errorString();
    // Assigned only after the error check, so a failed read leaves the caller's buffer as it was.
    bytes = read;
    return {};
}

} // namespace korvane
