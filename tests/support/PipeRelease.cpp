/*
 * A helper thread runs from construction to destruction. It sleeps on the condition variable, then
 * opens the pipe every 100 ms once five seconds pass undismissed. The destructor sets m_done under
 * the mutex, wakes the thread and joins it.
 */
#include "support/PipeRelease.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace tavren::test {

PipeRelease::PipeRelease(const QString& path)
    : m_thread([this, native = QFile::encodeName(path)] { release(native); }) {}

PipeRelease::~PipeRelease() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_dismissed.notify_all();
    m_thread.join();
}

void PipeRelease::release(const QByteArray& path) {
    std::unique_lock<std::mutex> lock(m_mutex);
    std::chrono::milliseconds wait = std::chrono::seconds(5);
    while (!m_dismissed.wait_for(lock, wait, [this] { return m_done; })) {
        // Opening without waiting succeeds only while a reader has the pipe open.
        const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        wait = std::chrono::milliseconds(100);
    }
}

} // namespace tavren::test
