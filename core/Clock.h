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

} // namespace tavren
