#pragma once

#include <QDateTime>

namespace tavren {

// Every part of the program reads the time through a Clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Timers that follow this clock fire by themselves only when it runs in real time; a test
    // clock is stepped by hand and its ticks are delivered by hand too.
    virtual bool isRealTime() const { return true; }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A clock that stands still until it is set or moved.
class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 7), QTime(8, 0)))
        : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    bool isRealTime() const override { return false; }
    void set(const QDateTime& when) { m_now = when; }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }
    void advanceSeconds(qint64 s) { m_now = m_now.addSecs(s); }

private:
    QDateTime m_now;
};

// The time text of a moment: HH:mm:ss on the 24-hour clock, whatever the locale.
QString timeText(const QTime& time);
// The time of day a TimeText stands for: exactly "HH:mm:ss" on the 24-hour clock, 00:00:00 to
// 23:59:59, two digits each; an invalid QTime for any other text.
QTime timeOfText(const QString& text);
// The date text of the date box: dd.MM.yyyy.
QString dateText(const QDate& date);

} // namespace tavren
