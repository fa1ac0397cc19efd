#include "platform/simulatorlink.h"

#include "platform/readfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvane {

namespace {
// Whether a running process holds the lock: taking it for a moment shows it is free.
bool lockheld(const QString &lockpath) {
#ifdef Q_OS_UNIX
    const int lock = ::open(QFile::encodeName(lockpath).constData(), O_RDONLY | O_CLOEXEC);
    if (lock < 0) return false;
    const bool held = ::flock(lock, LOCK_SH | LOCK_NB) != 0;
    ::close(lock); // lets go of a lock taken here
    return held;
#else
    Q_UNUSED(lockpath);
    return true;
#endif
}
} // namespace

QString simulatorlockpath(const QString &link) {
    return link + QStringLiteral(".lock");
}

bool simulatorslink(const QString &path) {
    const QFileInfo link(path);
    const QString terminal = link.symLinkTarget();
    if (!link.isSymLink() || !terminal.startsWith(QStringLiteral("/dev/pts/"))) return false;
    QByteArray recorded;
    const QString lockpath = simulatorlockpath(path);
    if (!readwholefile(lockpath, 256, recorded).isEmpty()) return false;
    if (QFile::decodeName(recorded.trimmed()) != terminal) return false;
#ifdef Q_OS_UNIX
    // A link made after the simulator wrote its record is a tuner's, into a terminal that took
    // the dead simulator's number.
    struct stat linkstat {
    }, lockstat{};
    if (::lstat(QFile::encodeName(path).constData(), &linkstat) != 0 ||
        ::stat(QFile::encodeName(lockpath).constData(), &lockstat) != 0)
        return false;
    const auto nanoseconds = [](const timespec &t) {
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    return nanoseconds(linkstat.st_ctim) <= nanoseconds(lockstat.st_mtim);
#else
    return true;
#endif
}

QString deadsimulatorlink(const QString &path) {
    if (!simulatorslink(path) || lockheld(simulatorlockpath(path))) return {};
    return QStringLiteral("the simulated ECU that made this link is not running any more, start "
                          "it again");
}

} // namespace korvane
