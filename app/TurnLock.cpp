#include "app/TurnLock.h"

#include <QDeadlineTimer>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tavren {

TurnLock::TurnLock(const QByteArray& folder) {
    // A turn lasts milliseconds; the wait is bounded so that a start stopped in the middle of
    // its turn, or anyone else holding the lock, holds no other start for good.
    constexpr int kWaitMs = 2000;
    m_fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0)
        return;
    const QDeadlineTimer deadline(kWaitMs);
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (deadline.hasExpired()) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        QThread::msleep(5);
    }
}

TurnLock::~TurnLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace tavren
