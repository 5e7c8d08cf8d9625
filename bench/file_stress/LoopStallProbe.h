#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <thread>

// Measures how long the event loop it runs in stalls: a precise timer ticks every few
// milliseconds, and the longest gap between two ticks (the first counted from the probe's
// making), less the interval, is the longest time nothing else could run either (the clock,
// the bells). A watchdog thread frees a loop that
// waits on a named pipe for good: after ten seconds without a tick it opens each of the given
// pipes for writing and closes it again, so the reader sees the end of the file.
class LoopStallProbe : public QObject {
public:
    static constexpr int kIntervalMs = 5;

    explicit LoopStallProbe(QStringList pipes);
    ~LoopStallProbe() override;

    // The longest stall since the probe was made or last asked, in milliseconds, the stall
    // going on now included; the next answer counts from now.
    double takeWorstMs();
    // Whether the watchdog had to free the loop.
    bool freedByWatchdog() const { return m_freed; }

private:
    void tick();
    void watch();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    double m_worstMs = 0;
    QStringList m_pipes;
    std::atomic<qint64> m_lastTickMs{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_freed{false};
    std::thread m_watchdog;
};
