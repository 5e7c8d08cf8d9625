#pragma once

#include <QTime>

namespace tavren {

// The turns of the analogue clock's hands, in degrees clockwise from twelve o'clock.
struct ClockHands {
    double hour = 0;
    double minute = 0;
    double second = 0;

    friend bool operator==(const ClockHands& a, const ClockHands& b) {
        return a.hour == b.hour && a.minute == b.minute && a.second == b.second;
    }
    friend bool operator!=(const ClockHands& a, const ClockHands& b) { return !(a == b); }
};

// The hands at a time of day: the second hand 6 degrees per second, the minute hand 6 degrees
// per whole minute (it moves once a minute), the hour hand 30 degrees per hour on the 12-hour
// dial plus 30 degrees times the minutes divided by 60.
ClockHands clockHands(const QTime& time);

} // namespace tavren
