#include "platform/simulatorlink.h"

#include "platform/readfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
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

QString deadsimulatorlink(const QString &path) {
    const QFileInfo link(path);
    if (!link.isSymLink()) return {};
    const QString terminal = link.symLinkTarget();
    if (!terminal.startsWith(QStringLiteral("/dev/pts/"))) return {};
    QByteArray recorded;
    const QString lockpath = simulatorlockpath(path);
    if (!readwholefile(lockpath, 256, recorded).isEmpty()) return {};
    if (QFile::decodeName(recorded.trimmed()) != terminal || lockheld(lockpath)) return {};
    return QStringLiteral("the simulated ECU that made this link is not running any more, start "
                          "it again");
}

} // namespace korvane
