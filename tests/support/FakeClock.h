#pragma once

#include "core/Clock.h"

namespace tavren {

// A clock that stands still until it is set or moved. Moving it moves its monotonic reading
// too; setting it is what a user setting the clock does, and moves only the wall clock.
class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 7), QTime(8, 0)))
        : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    qint64 monotonicMs() const override { return m_monotonicMs; }
    bool isRealTime() const override { return false; }
    void set(const QDateTime& when) { m_now = when; }
    void advanceMs(qint64 ms) {
        m_now = m_now.addMSecs(ms);
        m_monotonicMs += ms;
    }
    void advanceSeconds(qint64 s) {
        m_now = m_now.addSecs(s);
        m_monotonicMs += s * 1000;
    }
    // Real time passes while the wall clock stands still.
    void advanceMonotonicMs(qint64 ms) { m_monotonicMs += ms; }

private:
    QDateTime m_now;
    qint64 m_monotonicMs = 0;
};

} // namespace tavren
