/*
 * A precise timer on the probe's event loop records the worst gap between ticks beyond the
 * interval, while a second thread reads only the atomic last-tick time and, once it goes stale,
 * opens the given pipes to release a blocked reader.
 */
#include "LoopStallProbe.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 kWatchdogMs = 10000;

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

LoopStallProbe::LoopStallProbe(QStringList pipes)
    : m_pipes(std::move(pipes)) {
    // Precise timing keeps the timer's own slack out of the measured gaps.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &LoopStallProbe::tick);
    m_clock.start();
    m_lastTickMs = nowMs();
    m_timer.start();
    // The watchdog starts last, once every member it reads is set.
    m_watchdog = std::thread([this] { watch(); });
}

LoopStallProbe::~LoopStallProbe() {
    m_stop = true;
    // The thread sees m_stop within one 100 ms sleep, so join waits at most about that long.
    m_watchdog.join();
}

void LoopStallProbe::tick() {
    const qint64 ns = m_clock.nsecsElapsed();
    const double gapMs = static_cast<double>(ns - m_lastNs) / 1e6;
    // Example: ticks 25 ms apart give 25 - 5 = 20 ms of stall; starting from 0, m_worstMs never
    // goes negative.
    m_worstMs = std::max(m_worstMs, gapMs - kIntervalMs);
    m_lastNs = ns;
    m_lastTickMs = nowMs();
}

double LoopStallProbe::takeWorstMs() {
    // Ticking here counts a stall still going on at this call.
    tick();
    const double worst = m_worstMs;
    m_worstMs = 0;
    return worst;
}

void LoopStallProbe::watch() {
    while (!m_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (nowMs() - m_lastTickMs < kWatchdogMs)
            continue;
        for (const QString& pipe : m_pipes) {
            // With O_NONBLOCK, opening a pipe for writing succeeds only if a reader has it open;
            // closing it then gives that reader end of file.
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                m_freed = true;
            }
        }
    }
}
