/*
 * Checks SecondTimer's rule for the wait until the next tick, and that it asks Qt for a precise
 * timer, without running the event loop.
 */
#include "bells/SecondTimer.h"
#include "core/Clock.h"

#include <QTest>

using namespace tavren;

// The tick comes 1 ms into the next wall-clock second, wherever in its second the last one came.
class SecondTimerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void delayToNextTick_data();
    void delayToNextTick();
    void isPrecise();
};

// millisecond is where in its second the last tick came, and the expected delay is 1001 -
// millisecond, so the next tick lands 1 ms into the next second: 500 gives 501, 999 gives 2.
void SecondTimerTest::delayToNextTick_data() {
    QTest::addColumn<int>("millisecond");
    QTest::addColumn<int>("delay");
    QTest::newRow("start of a second: an early tick still waits for the next second") << 0 << 1001;
    QTest::newRow("on time") << 1 << 1000;
    QTest::newRow("late") << 500 << 501;
    QTest::newRow("very late") << 999 << 2;
}

void SecondTimerTest::delayToNextTick() {
    QFETCH(int, millisecond);
    QFETCH(int, delay);
    QCOMPARE(SecondTimer::delayToNextTick(millisecond), delay);
}

void SecondTimerTest::isPrecise() {
    const SystemClock clock;
    const SecondTimer timer(clock);
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
}

QTEST_GUILESS_MAIN(SecondTimerTest)
#include "tst_second_timer.moc"
