/*
 * Calls the given partial writer until every byte is written, retrying interrupted calls and
 * returning the error number of any other failure.
 */
#include "core/WriteAll.h"

#include <cerrno>

namespace tavren {

int writeAll(const QByteArray& bytes, const WriteSome& writeSome) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote =
            writeSome(bytes.constData() + done, static_cast<size_t>(bytes.size() - done),
                      static_cast<off_t>(done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return errno;
        // Without this, a writer that takes nothing would loop forever, so it counts as a full
        // disk.
        if (wrote == 0)
            return ENOSPC;
        done += wrote;
    }
    return 0;
}

} // namespace tavren
