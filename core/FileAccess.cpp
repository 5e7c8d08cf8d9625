#include "core/FileAccess.h"

#include "core/AppError.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace tavren {
namespace {

QString systemReason(int errorNumber) {
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// Closes a descriptor when the reader leaves, also by an exception.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// What keeps a file that is not a regular one from being read.
QString notRegularFileMessage(const QString& path, mode_t mode) {
    if (S_ISDIR(mode))
        return cannotOpenMessage(path, EISDIR);
    return cannotOpenMessage(path, notRegularFileReason());
}

} // namespace

QString fullPath(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString cannotOpenMessage(const QString& path, int errorNumber) {
    return cannotOpenMessage(path, systemReason(errorNumber));
}

QString cannotOpenMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2").arg(fullPath(path), reason);
}

QString cannotCreateMessage(const QString& path, int errorNumber) {
    return cannotCreateMessage(path, systemReason(errorNumber));
}

QString cannotCreateMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2").arg(fullPath(path), reason);
}

QString fileCutMessage(const QString& path, qsizetype limit) {
    return QStringLiteral("\"%1\" dosyası çok büyük: yalnızca ilk %2 KB okundu")
        .arg(fullPath(path), QString::number(limit / 1024));
}

QString notRegularFileReason() {
    return QStringLiteral("Not a regular file");
}

QByteArray readWholeFile(const QString& path) {
    return readFileStart(path, std::numeric_limits<qsizetype>::max());
}

namespace {

// Reads at most `limit` bytes of a regular file: its first ones, or with `fromEnd` its last.
QByteArray readRegularFile(const QString& path, qsizetype limit, bool fromEnd) {
    const QByteArray native = QFile::encodeName(path);
    // Opened without waiting, so that a named pipe without a writer cannot hold the program;
    // only a regular file is read, and it is read with waiting as usual.
    Descriptor fd(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        throw AppError(cannotOpenMessage(path, errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        throw AppError(cannotOpenMessage(path, errno));
    if (!S_ISREG(info.st_mode))
        throw AppError(notRegularFileMessage(path, info.st_mode));
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw AppError(cannotOpenMessage(path, errno));
    if (fromEnd && info.st_size > limit && ::lseek(fd.get(), info.st_size - limit, SEEK_SET) < 0)
        throw AppError(cannotOpenMessage(path, errno));

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(std::min<qint64>(info.st_size, limit)));
    char chunk[65536];
    while (bytes.size() < limit) {
        const qsizetype wanted = std::min<qsizetype>(sizeof chunk, limit - bytes.size());
        const ssize_t got = ::read(fd.get(), chunk, static_cast<std::size_t>(wanted));
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw AppError(cannotOpenMessage(path, errno));
        }
        bytes.append(chunk, static_cast<qsizetype>(got));
    }
    return bytes;
}

} // namespace

QByteArray readFileStart(const QString& path, qsizetype limit) {
    return readRegularFile(path, limit, false);
}

QByteArray readFileEnd(const QString& path, qsizetype limit) {
    return readRegularFile(path, limit, true);
}

void refuseSpecialFile(const QString& path) {
    // stat opens nothing, so the look itself can neither wait on a pipe nor wake a device.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        throw AppError(notRegularFileMessage(path, info.st_mode));
}

} // namespace tavren
