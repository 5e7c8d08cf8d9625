#pragma once

#include <sys/types.h>

namespace tavren {

// The system calls through which writeWholeFile changes files. The program always uses the
// system's own. A test puts in calls that fail the way a full or failing disk, or a folder that
// refuses new files, makes them fail, for as long as a FileWriteCalls::Use lives. Each call
// returns what the system call returns and sets errno as it does.
class FileWriteCalls {
public:
    virtual ~FileWriteCalls() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t pwrite(int fd, const void* data, size_t size, off_t offset);
    virtual int ftruncate(int fd, off_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);

    // The calls in use.
    static FileWriteCalls& current();

    // Puts other calls in use while it lives.
    class Use {
    public:
        explicit Use(FileWriteCalls& calls);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        FileWriteCalls* m_previous;
    };
};

} // namespace tavren
