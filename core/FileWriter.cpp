#include "core/FileWriter.h"

#include "core/AppError.h"
#include "core/FileAccess.h"
#include "core/FileWriteCalls.h"
#include "core/TemporaryFiles.h"
#include "core/WriteAll.h"
#include "core/WritePlace.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavren {
namespace {

// Every step below gives 0 when it succeeded, else the system's error number.

int errorOf(int result) {
    return result == 0 ? 0 : errno;
}

// Every byte, at its place from the start of the file, through the calls in use.
int writeAllThrough(FileWriteCalls& calls, int fd, const QByteArray& bytes) {
    return writeAll(bytes, [&](const char* data, size_t size, off_t done) {
        return calls.pwrite(fd, data, size, done);
    });
}

int readAll(int fd, QByteArray& bytes) {
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(bytes.size()));
        if (got == 0)
            return 0;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        bytes.append(chunk, static_cast<qsizetype>(got));
    }
}

// The file a path stands for: the target of a symbolic link, so that the link stays.
QByteArray resolved(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char target[PATH_MAX];
    return ::realpath(path.constData(), target) != nullptr ? QByteArray(target) : path;
}

struct TemporaryResult {
    int error = 0;
    // The folder let no new file be made; nothing has been written.
    bool refused = false;
};

// Writes the new content into a new file beside the old one and moves it into the old one's
// place only once every byte has reached the disk; after any failure the new file is removed
// and the old one has not been touched.
TemporaryResult replaceThroughTemporary(FileWriteCalls& calls, const QByteArray& target,
                                        const QByteArray& bytes, const struct stat* old) {
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary = temporaryFileBeside(target);
        fd = calls.open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return {errno, errno == EACCES || errno == EPERM};

    int error = 0;
    if (old != nullptr)
        error = errorOf(::fchmod(fd, old->st_mode & 07777));
    if (error == 0)
        error = writeAllThrough(calls, fd, bytes);
    if (error == 0)
        error = errorOf(calls.fsync(fd));
    const int closed = errorOf(calls.close(fd));
    if (error == 0)
        error = closed;
    if (error == 0)
        error = errorOf(calls.rename(temporary.constData(), target.constData()));
    if (error != 0) {
        ::unlink(temporary.constData());
        return {error, false};
    }
    // The new content is in place now, whatever the folder's sync says; it only makes the
    // rename itself last through a power cut.
    const int folder = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

// The one place that writes into an existing file in place. Where the folder lets no new file
// be made beside the old one (the files are writable but the folder is not) nothing else can
// change the file. The old bytes are kept in memory and put back if any step fails, so a full or
// failing disk leaves the old content; only a crash in the middle of the write can leave a mix.
// The target has no link left in its last part; should one have been put there meanwhile, it is
// not followed.
int rewriteInPlace(FileWriteCalls& calls, const QByteArray& target, const QByteArray& bytes) {
    const int fd = calls.open(target.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0);
    if (fd < 0)
        return errno;
    QByteArray old;
    int error = readAll(fd, old);
    if (error == 0) {
        error = writeAllThrough(calls, fd, bytes);
        if (error == 0)
            error = errorOf(calls.ftruncate(fd, static_cast<off_t>(bytes.size())));
        if (error == 0)
            error = errorOf(calls.fsync(fd));
        if (error != 0) {
            writeAllThrough(calls, fd, old);
            calls.ftruncate(fd, static_cast<off_t>(old.size()));
            calls.fsync(fd);
        }
    }
    // After a successful sync the content is on the disk; what closing says adds nothing.
    calls.close(fd);
    return error;
}

} // namespace

void writeWholeFile(const QString& path, const QByteArray& bytes) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    const bool exists = ::stat(native.constData(), &info) == 0;
    const QByteArray target = exists ? resolved(native) : native;
    // Before anything else is looked at, so that a link leading out tells nothing of its target.
    refuseWriteOutsideFolder(path, target);
    if (exists) {
        if (S_ISDIR(info.st_mode))
            throw AppError(cannotCreateMessage(path, EISDIR));
        // The read-only mark is honoured even where the user could override it (root), and
        // even though a save by renaming a new file over it would otherwise succeed.
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            ::access(native.constData(), W_OK) != 0)
            throw AppError(cannotCreateMessage(path, EACCES));
    }

    FileWriteCalls& calls = FileWriteCalls::current();
    const TemporaryResult result =
        replaceThroughTemporary(calls, target, bytes, exists ? &info : nullptr);
    int error = result.error;
    if (result.refused && exists)
        error = rewriteInPlace(calls, target, bytes);
    if (error != 0)
        throw AppError(cannotCreateMessage(path, error));
}

} // namespace tavren
