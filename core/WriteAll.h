#pragma once

#include <QByteArray>
#include <functional>
#include <sys/types.h>

namespace tavren {

// Writes the part of the bytes that starts `done` bytes in, at most `size` bytes of it; returns
// what write(2) returns and sets errno as it does.
using WriteSome = std::function<ssize_t(const char* data, size_t size, off_t done)>;

// Writes every byte, however many calls a disk that takes only part of a write at a time needs;
// an interrupted call is made again. 0 when every byte is written, else the system's error
// number; a write that takes nothing is a disk that takes no more (ENOSPC).
int writeAll(const QByteArray& bytes, const WriteSome& writeSome);

} // namespace tavren
