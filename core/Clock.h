#pragma once

#include <QDateTime>

namespace tavren {

// Every part of the program reads the time through a Clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds from an arbitrary start on a clock that moves only forward, with the time
    // that really passes, whatever is done to the wall clock.
    virtual qint64 monotonicMs() const = 0;
    // Timers that follow this clock fire by themselves only when it runs in real time; a test
    // clock is stepped by hand and its ticks are delivered by hand too.
    virtual bool isRealTime() const { return true; }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override;
};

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

// The time text of a moment: HH:mm:ss on the 24-hour clock, whatever the locale.
QString timeText(const QTime& time);
// The time of day a TimeText stands for: exactly "HH:mm:ss" on the 24-hour clock, 00:00:00 to
// 23:59:59, two digits each; an invalid QTime for any other text.
QTime timeOfText(const QString& text);
// The date text of the date box: dd.MM.yyyy.
QString dateText(const QDate& date);

} // namespace tavren
