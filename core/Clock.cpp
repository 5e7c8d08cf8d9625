/*
 * Supplies the system clock's monotonic milliseconds from std::chrono::steady_clock.
 */
#include "core/Clock.h"

#include <chrono>

namespace tavren {

qint64 SystemClock::monotonicMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace tavren
