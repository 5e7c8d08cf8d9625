#pragma once

#include "core/FileWriteCalls.h"

#include <cerrno>
#include <fcntl.h>

namespace tavren::test {

// Write calls that fail the way a full or failing disk makes them fail; every other call goes to
// the system. The chosen step fails once, the first time it comes; a failing write first lets
// half of its bytes through (a short write), as a disk that fills up in the middle does. With
// ShortWrites nothing fails, but every write lets only half of its bytes through, as a slow or
// interrupted disk may, so that the rest must be written at its place by further calls. A folder
// that refuses new files refuses every file created in it.
class FailingWriteCalls : public FileWriteCalls {
public:
    enum Step { Nothing, Write, Truncate, Sync, Close, Rename, ShortWrites };

    FailingWriteCalls(Step step, int error, bool folderRefusesNewFiles = false)
        : m_step(step)
        , m_error(error)
        , m_refuseNewFiles(folderRefusesNewFiles) {}

    int open(const char* path, int flags, mode_t mode) override {
        if (m_refuseNewFiles && (flags & O_CREAT) != 0) {
            errno = EACCES;
            return -1;
        }
        return FileWriteCalls::open(path, flags, mode);
    }
    ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) override {
        if (m_step == ShortWrites && size > 1)
            return FileWriteCalls::pwrite(fd, data, size / 2, offset);
        if (m_step == Write && !m_failed && !m_shortWritten && size > 1) {
            m_shortWritten = true;
            return FileWriteCalls::pwrite(fd, data, size / 2, offset);
        }
        return fails(Write) ? -1 : FileWriteCalls::pwrite(fd, data, size, offset);
    }
    int ftruncate(int fd, off_t size) override {
        return fails(Truncate) ? -1 : FileWriteCalls::ftruncate(fd, size);
    }
    int fsync(int fd) override { return fails(Sync) ? -1 : FileWriteCalls::fsync(fd); }
    int close(int fd) override {
        // The descriptor is gone after a failing close too, as on Linux.
        const int result = FileWriteCalls::close(fd);
        return fails(Close) ? -1 : result;
    }
    int rename(const char* from, const char* to) override {
        return fails(Rename) ? -1 : FileWriteCalls::rename(from, to);
    }

private:
    bool fails(Step step) {
        if (step != m_step || m_failed)
            return false;
        m_failed = true;
        errno = m_error;
        return true;
    }

    Step m_step;
    int m_error;
    bool m_refuseNewFiles;
    bool m_failed = false;
    bool m_shortWritten = false;
};

} // namespace tavren::test
