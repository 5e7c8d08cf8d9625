#include "bells/BellEngine.h"
#include "bells/BellEngineThread.h"
#include "bells/Week.h"
#include "support/FakeClock.h"
#include "support/RecordingSoundOutput.h"

#include <QTest>
#include <thread>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

using namespace tavren;

// The engine's thread runs as urgently as the system lets the program: real time wherever that
// is allowed, and then the threads it starts itself (the audio device's, opened by its first
// sound) are ordinary again, so that nothing but the bells runs ahead of the rest of the computer.
class BellEngineThreadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsRealTimeWhereAllowedAndStartsOrdinaryThreads();
};

#ifdef Q_OS_LINUX
namespace {

// Whether this process may make a thread real time: tried on a thread of its own.
bool realTimeAllowed() {
    bool allowed = false;
    std::thread([&] {
        sched_param param{};
        param.sched_priority = sched_get_priority_min(SCHED_RR);
        allowed = sched_setscheduler(0, SCHED_RR, &param) == 0;
    }).join();
    return allowed;
}

} // namespace
#endif

void BellEngineThreadTest::runsRealTimeWhereAllowedAndStartsOrdinaryThreads() {
#ifndef Q_OS_LINUX
    QSKIP("the scheduling policies looked at are Linux's");
#else
    FakeClock clock;
    test::RecordingSoundOutput sound;
    Week shown;
    BellEngine engine(clock, sound, shown);
    int enginePolicy = -1;
    int startedPolicy = -1;
    ThreadUrgency urgency = ThreadUrgency::Ordinary;
    {
        const BellEngineThread thread(engine);
        urgency = thread.urgency();
        QMetaObject::invokeMethod(
            &engine,
            [&] {
                enginePolicy = sched_getscheduler(0) & ~SCHED_RESET_ON_FORK;
                std::thread([&] { startedPolicy = sched_getscheduler(0); }).join();
            },
            Qt::BlockingQueuedConnection);
    }
    QCOMPARE(startedPolicy, SCHED_OTHER);
    if (!realTimeAllowed()) {
        QVERIFY(urgency != ThreadUrgency::RealTime);
        QCOMPARE(enginePolicy, SCHED_OTHER);
        QSKIP("real time is not allowed here; the engine's thread stays ordinary");
    }
    QCOMPARE(urgency, ThreadUrgency::RealTime);
    QCOMPARE(enginePolicy, SCHED_RR);
#endif
}

QTEST_GUILESS_MAIN(BellEngineThreadTest)
#include "tst_bell_engine_thread.moc"
