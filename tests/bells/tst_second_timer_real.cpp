#include "bells/SecondTimer.h"
#include "core/Clock.h"

#include <QTest>

using namespace tavren;

// The program's second timer on the real clock and the real event loop, for a few seconds: it
// keeps arming itself, and ticks once in every whole second, none skipped and none twice. A
// functional check; the punctuality figures come from bench/bell_timing.
class SecondTimerRealTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ticksOnceInEverySecond();
};

void SecondTimerRealTest::ticksOnceInEverySecond() {
    SystemClock clock;
    SecondTimer timer(clock);
    QList<QDateTime> ticks;
    connect(&timer, &SecondTimer::timeout, this, [&] { ticks.append(clock.now()); });
    timer.setEnabled(true);
    QVERIFY(QTest::qWaitFor([&] { return ticks.size() >= 4; }, 6000));
    timer.setEnabled(false);
    for (qsizetype i = 1; i < ticks.size(); ++i) {
        const QDateTime previous = ticks[i - 1].addMSecs(-ticks[i - 1].time().msec());
        const QDateTime second = ticks[i].addMSecs(-ticks[i].time().msec());
        QCOMPARE(previous.secsTo(second), 1);
    }
}

QTEST_GUILESS_MAIN(SecondTimerRealTest)
#include "tst_second_timer_real.moc"
