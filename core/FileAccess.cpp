#include "core/FileAccess.h"

#include "core/AppError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

} // namespace

QString fullPath(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString cannotOpenMessage(const QString& path, int errorNumber) {
    return QStringLiteral("Cannot open file \"%1\". %2")
        .arg(fullPath(path), systemReason(errorNumber));
}

QString cannotCreateMessage(const QString& path, int errorNumber) {
    return QStringLiteral("Cannot create file \"%1\". %2")
        .arg(fullPath(path), systemReason(errorNumber));
}

QByteArray readWholeFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    Descriptor fd(::open(native.constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        throw AppError(cannotOpenMessage(path, errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        throw AppError(cannotOpenMessage(path, errno));
    if (S_ISDIR(info.st_mode))
        throw AppError(cannotOpenMessage(path, EISDIR));

    QByteArray bytes;
    if (S_ISREG(info.st_mode))
        bytes.reserve(static_cast<qsizetype>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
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

} // namespace tavren
