#pragma once

#include <QObject>
#include <QTimer>

namespace tavren {

class Clock;

// A timer that ticks once per wall-clock second, just after the second begins.
// It re-arms a precise single-shot timer for the next second at every tick, so its phase never
// drifts and a late tick does not push the later ones back. Disabled until enabled. Under a
// clock that is not real time it never fires by itself: tests deliver the ticks.
class SecondTimer : public QObject {
    Q_OBJECT
public:
    // How long after the start of a second the tick comes: the wall clock may run up to half a
    // millisecond a second slower than the timer's own clock while it is being corrected, and a
    // tick that still falls in the old second only re-arms for the new one, 2 ms later.
    static constexpr int kOffsetMs = 1;

    SecondTimer(const Clock& clock, QObject* parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    // Precise: a coarse timer may fire up to 5 % of its interval early or late.
    Qt::TimerType timerType() const { return m_timer.timerType(); }
    void setEnabled(bool on);

    // Milliseconds from a moment with this millisecond part to the next tick.
    static int delayToNextTick(int millisecond);

Q_SIGNALS:
    void timeout();

private:
    void arm();
    void fire();

    const Clock& m_clock;
    // A child, so that it moves to another thread together with this timer.
    QTimer m_timer;
    bool m_enabled = false;
};

} // namespace tavren
