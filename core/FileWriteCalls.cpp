/*
 * Lets a test swap the file calls that writeWholeFile makes. Each virtual call passes straight to
 * the system's function of that name. current() returns whichever FileWriteCalls the newest living
 * Use installed, else one static instance of the base class. Each Use restores the pointer it
 * replaced, so Uses must end in reverse order.
 */
#include "core/FileWriteCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tavren {
namespace {

FileWriteCalls& systemCalls() {
    static FileWriteCalls calls;
    return calls;
}

// Null while no Use lives; a plain global with no lock.
FileWriteCalls* inUse = nullptr;

} // namespace

int FileWriteCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileWriteCalls::pwrite(int fd, const void* data, size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
}

int FileWriteCalls::ftruncate(int fd, off_t size) {
    return ::ftruncate(fd, size);
}

int FileWriteCalls::fsync(int fd) {
    return ::fsync(fd);
}

int FileWriteCalls::close(int fd) {
    return ::close(fd);
}

int FileWriteCalls::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

FileWriteCalls& FileWriteCalls::current() {
    return inUse ? *inUse : systemCalls();
}

FileWriteCalls::Use::Use(FileWriteCalls& calls)
    : m_previous(inUse) {
    inUse = &calls;
}

FileWriteCalls::Use::~Use() {
    inUse = m_previous;
}

} // namespace tavren
