#include "simeculink.h"

#include "platform/simulatorlink.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvane::test {

namespace {
const char *const leftalone = "; left alone, not started (remove it, or start with another "
                              "XDG_DATA_HOME)";

// Whether the simulator that holds the lock may take link; note says what it replaces, or why
// not. It takes only a link of a simulator's own, one into the terminal the lock names: a link
// into /dev/pts/ that a tuner made (a bridge to a real ECU) stays the tuner's.
bool maytake(const QString &link, QString &note) {
    const QFileInfo found(link);
    if (!found.isSymLink()) {
        if (found.exists()) note = link + " is not a link" + leftalone;
        return !found.exists();
    }
    const QString target = found.symLinkTarget();
    if (simulatorslink(link)) {
        note = "replaced the stale link " + link + " (to " + target +
               ", left by a simulator that no longer runs)\n";
        return true;
    }
    note = link + " leads to " + target;
    if (target.startsWith("/dev/pts/"))
        note += ", a terminal no simulator linked (a bridge of yours?)";
    else if (!found.exists())
        note += ", which is not there (an unplugged cable?)";
    note += leftalone;
    return false;
}
} // namespace

SimEcuLinkClaim::SimEcuLinkClaim(const QString &link) {
    const QString lockpath = simulatorlockpath(link);
    lock = ::open(QFile::encodeName(lockpath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) {
        said = "cannot open the lock " + lockpath + ": " + qt_error_string(errno);
        return;
    }
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0)
        said = errno == EWOULDBLOCK
                   ? link + " is held by a running simulator (it holds the lock " + lockpath +
                         "); not started (stop that one, or start with another XDG_DATA_HOME)"
                   : "cannot lock " + lockpath + ": " + qt_error_string(errno);
    else if (maytake(link, said))
        return;
    ::close(lock);
    lock = -1;
}

bool SimEcuLinkClaim::record(const QString &terminal) {
    const QByteArray text = QFile::encodeName(terminal) + '\n';
    return lock >= 0 && ::ftruncate(lock, 0) == 0 &&
           ::pwrite(lock, text.constData(), size_t(text.size()), 0) == text.size();
}

SimEcuLinkClaim::~SimEcuLinkClaim() {
    if (lock < 0) return;
    // The link is gone or no longer the simulator's: a bridge a tuner links next into the same
    // terminal must not pass for it. Should the record stay, the bridge is newer than it.
    const bool cleared = ::ftruncate(lock, 0) == 0;
    Q_UNUSED(cleared);
    ::close(lock);
}

} // namespace korvane::test
