#include "app/LockFileInstanceGuard.h"

#include "app/MarkRecord.h"
#include "app/TurnLock.h"
#include "core/Logging.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavren {
namespace {

// What stands under one of the names of a school's mark.
enum class Mark {
    Absent,   // nothing: the mark may be made there
    Running,  // a live instance's mark: locked, or the user's own naming a live instance
    Stale,    // the user's own, not locked (or not a mark at all): removed and made anew
    InTheWay, // what is left alone: another user's stale mark, a folder, what cannot be looked at
};

struct Look {
    Mark mark = Mark::Absent;
    // The file looked at, so that only that one is removed.
    dev_t device = 0;
    ino_t inode = 0;
    // Why nothing could be looked at, when that was so.
    int error = 0;
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the process works in the folder `school` (its current folder is that folder).
bool worksIn(qint64 pid, const struct stat& school) {
    struct stat folder {};
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/cwd";
    return ::stat(link.constData(), &folder) == 0 && sameFile(folder, school);
}

// Whether the record the user's own mark holds names a running instance of this program on
// this computer, working in this school folder: a mark whose lock did not hold is still that
// instance's.
bool recordShowsRunning(int fd, const QString& instanceName, const struct stat& school) {
    QByteArray bytes(4096, Qt::Uninitialized);
    const ssize_t size = ::read(fd, bytes.data(), size_t(bytes.size()));
    const std::optional<MarkRecord> record =
        markRecordOf(size > 0 ? bytes.left(size) : QByteArray());
    return record && ownerIsRunningInstance(*record, instanceName, ThisComputer::current()) &&
           worksIn(record->pid, school);
}

// What stands under `path`, the mark of `school`. A link is never followed, and nothing is
// written.
Look inspect(const QByteArray& path, const QString& instanceName, const struct stat& school) {
    // A file swapped while it is looked at (by a start that does not take turns) is looked at
    // again.
    for (int round = 0; round < 3; ++round) {
        struct stat there {};
        if (::lstat(path.constData(), &there) != 0)
            return {errno == ENOENT ? Mark::Absent : Mark::InTheWay, 0, 0, errno};
        const bool own = there.st_uid == ::geteuid();
        const Mark notLocked = own ? Mark::Stale : Mark::InTheWay;
        if (S_ISDIR(there.st_mode))
            return {Mark::InTheWay}; // a folder is never removed
        // The user's own link or pipe is removed (the link, never what it points to).
        if (!S_ISREG(there.st_mode))
            return {notLocked, there.st_dev, there.st_ino};
        const int fd =
            ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            if (errno == ENOENT)
                continue;
            // Every instance makes its mark readable by all: one that cannot be read is none.
            return {notLocked, there.st_dev, there.st_ino};
        }
        struct stat opened {};
        const bool same = ::fstat(fd, &opened) == 0 && sameFile(opened, there);
        // The running instance holds an exclusive lock, which refuses this shared one; the
        // shared locks of other starts looking at the same moment do not refuse each other.
        const bool locked = same && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        // Another user's record is not to be trusted: anyone may write one.
        const bool running =
            locked || (same && own && recordShowsRunning(fd, instanceName, school));
        ::close(fd);
        if (!same)
            continue;
        if (running)
            return {Mark::Running};
        return {notLocked, there.st_dev, there.st_ino};
    }
    return {Mark::InTheWay};
}

// Removes the stale mark that was looked at, if it is still there; false when it stays.
bool removeStale(const QByteArray& path, const Look& look) {
    struct stat there {};
    if (::lstat(path.constData(), &there) != 0)
        return errno == ENOENT;
    if (there.st_dev != look.device || there.st_ino != look.inode || there.st_uid != ::geteuid())
        return false;
    return ::unlink(path.constData()) == 0 || errno == ENOENT;
}

// Removes `path` when it is still the file open as `fd`.
void removeIfHeld(const QByteArray& path, int fd) {
    struct stat held {};
    struct stat there {};
    if (::fstat(fd, &held) == 0 && ::lstat(path.constData(), &there) == 0 && sameFile(held, there))
        ::unlink(path.constData());
}

// What the mark says of its instance, for the people who look and for the user's later starts
// should its lock not hold: its process id, program, host name, machine id and boot id, one a
// line, as in Qt's lock files.
QByteArray recordOfThisProcess() {
    return QByteArray::number(qint64(::getpid())) + '\n' +
           QFile::encodeName(QCoreApplication::applicationName()) + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// Makes the mark at `path`: a new file (never through a link), locked before anything else
// and readable by every user whatever the umask. The descriptor, or -1 with errno set.
int makeMark(const QByteArray& path) {
    const int fd = ::open(path.constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0)
        return -1;
    // Another start's look holds a shared lock for a moment at most.
    const QDeadlineTimer deadline(1000);
    bool locked = false;
    while (!(locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0) && errno == EWOULDBLOCK &&
           !deadline.hasExpired())
        QThread::msleep(2);
    if (!locked || ::fchmod(fd, 0644) != 0) {
        const int error = errno;
        removeIfHeld(path, fd);
        ::close(fd);
        errno = error;
        return -1;
    }
    // A record that cannot be written (a full folder) leaves the mark as good.
    const QByteArray record = recordOfThisProcess();
    [[maybe_unused]] const ssize_t written = ::write(fd, record.constData(), size_t(record.size()));
    return fd;
}

void logCheckOff(const QString& why) {
    qCWarning(lcInstance).noquote() << QStringLiteral("second-start check is off: ") + why;
}

void logMarkNotMade(const QByteArray& path, const QString& reason) {
    logCheckOff(
        QStringLiteral("cannot make the mark \"%1\": %2").arg(QFile::decodeName(path), reason));
}

QString whyNotMade(int error) {
    if (error == EACCES || error == EPERM)
        return QStringLiteral("no permission to write in its folder");
    if (error == ENOENT || error == ENOTDIR)
        return QStringLiteral("its folder does not exist");
    return QStringLiteral("it could not be written: ") +
           QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

LockFileInstanceGuard::LockFileInstanceGuard(QString markFolder, QByteArray school)
    : m_folder(QFile::encodeName(markFolder.isEmpty() ? sharedFolder() : markFolder))
    , m_school(std::move(school)) {}

LockFileInstanceGuard::~LockFileInstanceGuard() {
    remove();
}

QString LockFileInstanceGuard::sharedFolder() {
    struct stat runLock {};
    constexpr mode_t openToAll = S_ISVTX | S_IWOTH | S_IXOTH;
    if (::stat("/run/lock", &runLock) == 0 && S_ISDIR(runLock.st_mode) && runLock.st_uid == 0 &&
        (runLock.st_mode & openToAll) == openToAll)
        return QStringLiteral("/run/lock");
    return QStringLiteral("/tmp");
}

std::optional<struct stat> LockFileInstanceGuard::schoolFolder() const {
    struct stat school {};
    if (::stat(m_school.isEmpty() ? "." : m_school.constData(), &school) != 0)
        return std::nullopt;
    return school;
}

QByteArray LockFileInstanceGuard::markPathOf(const struct stat& school, int index) const {
    QByteArray name = "tavren-" + QByteArray::number(quint64(school.st_dev), 16) + '-' +
                      QByteArray::number(quint64(school.st_ino), 16);
    if (index > 0)
        name += '.' + QByteArray::number(index);
    return m_folder + '/' + name + ".lock";
}

QString LockFileInstanceGuard::markPath(int index) const {
    const std::optional<struct stat> school = schoolFolder();
    return school ? QFile::decodeName(markPathOf(*school, index)) : QString();
}

bool LockFileInstanceGuard::isRunning(const QString& instanceName) {
    const std::optional<struct stat> school = schoolFolder();
    if (!school)
        return false;
    const TurnLock turn(m_folder);
    for (int index = 0; index < kNames; ++index) {
        if (inspect(markPathOf(*school, index), instanceName, *school).mark == Mark::Running)
            return true;
    }
    return false;
}

bool LockFileInstanceGuard::add(const QString& instanceName) {
    const std::optional<struct stat> school = schoolFolder();
    if (!school) {
        logCheckOff(QStringLiteral("cannot look at the school folder: ") +
                    QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    std::array<QByteArray, kNames> paths;
    for (int index = 0; index < kNames; ++index)
        paths[index] = markPathOf(*school, index);
    const TurnLock turn(m_folder);
    // A live mark may stand under any of the names: every one is looked at before one is made.
    std::array<Look, kNames> looks;
    for (int index = 0; index < kNames; ++index) {
        looks[index] = inspect(paths[index], instanceName, *school);
        if (looks[index].mark == Mark::Running)
            return false;
    }
    for (int index = 0; index < kNames; ++index) {
        // A second round follows a mark made in between by a start that does not take turns.
        for (int round = 0; round < 2; ++round) {
            const Look look =
                round == 0 ? looks[index] : inspect(paths[index], instanceName, *school);
            if (look.mark == Mark::Running)
                return false;
            if (look.mark == Mark::InTheWay ||
                (look.mark == Mark::Stale && !removeStale(paths[index], look)))
                break;
            const int fd = makeMark(paths[index]);
            if (fd >= 0) {
                m_fd = fd;
                m_markPath = paths[index];
                return true;
            }
            if (errno != EEXIST) {
                logMarkNotMade(paths[index], whyNotMade(errno));
                return false;
            }
        }
    }
    logMarkNotMade(paths[0], looks[0].error != 0
                                 ? whyNotMade(looks[0].error)
                                 : QStringLiteral("each of its %1 names is taken by what it may "
                                                  "not remove: another user's mark, a folder, a "
                                                  "link")
                                       .arg(kNames));
    return false;
}

void LockFileInstanceGuard::remove() {
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no start finds it unlocked, and only when it is still
    // the one this instance made.
    removeIfHeld(m_markPath, m_fd);
    ::close(m_fd);
    m_fd = -1;
    m_markPath.clear();
}

} // namespace tavren
