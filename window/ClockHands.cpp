/*
 * Turns a time into hand angles; 15:30:10 gives hour 90 + 15 = 105, minute 180, second 60.
 */
#include "window/ClockHands.h"

namespace tavren {

ClockHands clockHands(const QTime& time) {
    ClockHands hands;
    hands.second = 6.0 * time.second();
    hands.minute = 6.0 * time.minute();
    hands.hour = 30.0 * (time.hour() % 12) + 30.0 * time.minute() / 60.0;
    return hands;
}

} // namespace tavren
