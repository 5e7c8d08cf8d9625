/*
 * Each timeout re-arms the single-shot timer from the clock's current millisecond before emitting,
 * so every delay is measured afresh from the clock.
 */
#include "bells/SecondTimer.h"

#include "core/Clock.h"
#include "core/TimeText.h"

namespace tavren {

SecondTimer::SecondTimer(const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_timer(this) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SecondTimer::fire);
}

void SecondTimer::setEnabled(bool on) {
    m_enabled = on;
    if (on)
        arm();
    else
        m_timer.stop();
}

int SecondTimer::delayToNextTick(int millisecond) {
    return msToNextSecond(millisecond, kOffsetMs);
}

void SecondTimer::arm() {
    // Under a clock that is not real time the timer stays stopped, so ticks come only from
    // outside.
    if (!m_enabled || !m_clock.isRealTime())
        return;
    m_timer.start(delayToNextTick(m_clock.now().time().msec()));
}

void SecondTimer::fire() {
    arm();
    Q_EMIT timeout();
}

} // namespace tavren
