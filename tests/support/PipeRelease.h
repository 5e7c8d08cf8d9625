#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tavren::test {

// Frees the code under test should it wait on a named pipe after all: unless the guard is gone
// within five seconds, it opens the pipe for writing and closes it again, over and over, so
// that an open waiting for a writer returns and a read sees the end of the file. The test then
// fails on what the code did instead of hanging; a test that passes never waits for it.
class PipeRelease {
public:
    explicit PipeRelease(const QString& path);
    ~PipeRelease();
    PipeRelease(const PipeRelease&) = delete;
    PipeRelease& operator=(const PipeRelease&) = delete;

private:
    void release(const QByteArray& path);

    std::mutex m_mutex;
    std::condition_variable m_dismissed;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace tavren::test
