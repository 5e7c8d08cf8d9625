#include "app/LockFileInstanceGuard.h"

#include "app/MarkRecord.h"
#include "app/TurnLock.h"
#include "core/Logging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tavren {
namespace {

// What stands in the mark's place.
enum class Mark { Absent, Running, Stale, Folder };

// Whether a process holds the file locked: a running instance keeps its mark locked for as
// long as it runs, and the lock ends with its process whatever way that ends.
bool isLockedByAProcess(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

// A mark is the running instance's only when that can be shown: its file is locked, or its
// record names a live process of this program on this computer. Anything else there (an empty
// or garbled file, one that cannot be read, another computer's record, a dead owner's) is
// stale, however young or old; a folder is never removed.
Mark inspect(const QString& path, const QString& instanceName) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return Mark::Stale;
    if (!info.exists())
        return Mark::Absent;
    if (info.isDir())
        return Mark::Folder;
    if (!info.isFile())
        return Mark::Stale;
    if (isLockedByAProcess(path))
        return Mark::Running;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Mark::Stale;
    const std::optional<MarkRecord> record = markRecordOf(file.read(4096));
    return record && ownerIsRunningInstance(*record, instanceName, ThisComputer::current())
               ? Mark::Running
               : Mark::Stale;
}

void logCheckOff(const QString& path, const QString& reason) {
    qCWarning(lcInstance).noquote()
        << QStringLiteral("second-start check is off: cannot make the mark \"%1\": %2")
               .arg(path, reason);
}

QString whyNotMade(QLockFile::LockError error, const QString& folder) {
    if (error == QLockFile::PermissionError)
        return QStringLiteral("no permission to write in its folder");
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("its folder does not exist");
    return QStringLiteral("it could not be written");
}

} // namespace

LockFileInstanceGuard::LockFileInstanceGuard(QString folder)
    : m_folder(std::move(folder)) {
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (m_folder.isEmpty())
        m_folder = QDir::tempPath();
}

LockFileInstanceGuard::~LockFileInstanceGuard() {
    remove();
}

QString LockFileInstanceGuard::lockPathFor(const QString& instanceName) const {
    const QByteArray hash =
        QCryptographicHash::hash(instanceName.toLower().toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(m_folder).filePath(QStringLiteral("tavren-%1.lock").arg(QString::fromLatin1(hash)));
}

bool LockFileInstanceGuard::isRunning(const QString& instanceName) {
    const QString path = lockPathFor(instanceName);
    const TurnLock turn(path + QStringLiteral(".turn"));
    return inspect(path, instanceName) == Mark::Running;
}

bool LockFileInstanceGuard::add(const QString& instanceName) {
    const QString path = lockPathFor(instanceName);
    const TurnLock turn(path + QStringLiteral(".turn"));
    auto lock = std::make_unique<QLockFile>(path);
    // Only a dead owner makes a mark stale; a live instance keeps it however long it runs.
    lock->setStaleLockTime(0);
    // The mark is looked at before the lock file is tried: the lock file would take a garbled
    // mark for a live one, and would wait for good on a pipe in its place. A second round
    // follows a mark made in between by a start that does not take turns.
    for (int round = 0; round < 2; ++round) {
        switch (inspect(path, instanceName)) {
        case Mark::Running:
            return false;
        case Mark::Folder:
            logCheckOff(path, QStringLiteral("a folder is in its place"));
            return false;
        case Mark::Stale:
            if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
                logCheckOff(path, QStringLiteral("the stale mark there cannot be removed: ") +
                                      QString::fromLocal8Bit(std::strerror(errno)));
                return false;
            }
            break;
        case Mark::Absent:
            break;
        }
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            return true;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            logCheckOff(path, whyNotMade(lock->error(), m_folder));
            return false;
        }
    }
    logCheckOff(path, QStringLiteral("another mark keeps appearing in its place"));
    return false;
}

void LockFileInstanceGuard::remove() {
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

} // namespace tavren
