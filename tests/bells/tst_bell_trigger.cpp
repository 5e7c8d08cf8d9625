/*
 * Tests the bell trigger by handing it wall-clock moments with a matching monotonic time, then
 * comparing as text which seconds each tick rings and which span it reports as missed. Helpers
 * parse "dd HH:mm:ss.zzz" texts into December 2026 moments and turn rings and missed spans back
 * into text. TickedTrigger sets a fake clock to each moment before ticking. Three data-driven
 * tests cover runs of ticks, set-backs after a quarter hour of steady ticks, and which seconds a
 * long jump's missed span contains.
 */
#include "bells/BellTrigger.h"
#include "support/FakeClock.h"

#include <QTest>
#include <algorithm>

using namespace tavren;
using namespace Qt::StringLiterals;

namespace {

// "dd HH:mm:ss.zzz" (or without the milliseconds) on a day of December 2026 (the 7th is a
// Monday).
QDateTime moment(const QString& text) {
    // The day is the first two characters and the time begins after the space at index 2, so "07
    // 10:00:00.005" gives day 7 and "10:00:00.005".
    const QString time = text.mid(3);
    // The format is chosen by length: "10:00:00" is 8 characters and parses without milliseconds,
    // while anything longer must carry ".zzz".
    return QDateTime(QDate(2026, 12, text.left(2).toInt()),
                     QTime::fromString(time, time.size() > 8 ? u"HH:mm:ss.zzz"_s : u"HH:mm:ss"_s));
}

QString secondText(const QDateTime& second) {
    // Milliseconds are dropped so each ring compares as its whole second.
    return second.toString(QStringLiteral("dd HH:mm:ss"));
}

QString secondsText(const QList<QDateTime>& seconds) {
    QStringList parts;
    for (const QDateTime& second : seconds)
        parts.append(secondText(second));
    // An empty list joins to "", which is how a tick that rang nothing appears in the expected
    // columns.
    return parts.join(QLatin1Char(' '));
}

// What a tick did: the seconds it rang, then " | missed first..last (jump s)" when it skipped
// too far to ring late.
QString tickText(const BellTrigger::Tick& tick) {
    QString text = secondsText(tick.ring);
    // first(), last() and jumpSeconds() are read only for a non-empty span; the jump can exceed
    // the span, as in the ten-day row (864000 s over the last 24 hours).
    if (!tick.missed.isEmpty())
        text += u" | missed %1..%2 (%3 s)"_s
                    .arg(secondText(tick.missed.first()), secondText(tick.missed.last()))
                    .arg(tick.missed.jumpSeconds());
    return text;
}

// The text of `count` whole seconds, one after the other, from the first.
QString run(const QString& first, int count) {
    QList<QDateTime> seconds;
    for (int i = 0; i < count; ++i)
        seconds.append(moment(first).addSecs(i));
    return secondsText(seconds);
}

// A trigger ticked once a second, with the monotonic clock moving as the wall clock moves
// forward and standing still when the wall clock is set back.
class TickedTrigger {
public:
    BellTrigger::Tick tickAt(const QDateTime& when) {
        // The monotonic clock advances by the wall-clock gain, or by 0 when the clock goes back,
        // so set-backs leave it still; this must come before set() because the gain is measured
        // from the old reading.
        clock.advanceMonotonicMs(std::max<qint64>(0, clock.now().msecsTo(when)));
        clock.set(when);
        return trigger.tick(clock.now(), clock.monotonicMs());
    }
    // Ticks every second from `seconds` before the moment up to the moment.
    void tickSteadily(const QDateTime& until, int seconds) {
        // Makes seconds + 1 ticks, so tickSteadily(until, 12) ticks 13 times, ending at until
        // itself.
        for (int back = seconds; back >= 0; --back)
            tickAt(until.addSecs(-back));
    }

    // Starts before every moment the tests use, so the first tickAt only moves the clock forward.
    FakeClock clock{QDateTime(QDate(2026, 12, 1), QTime(0, 0))};
    BellTrigger trigger;
};

} // namespace

class BellTriggerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ticks_data();
    void ticks();
    void clockSetBack_data();
    void clockSetBack();
    void missedSpanLeavesOutRungSeconds_data();
    void missedSpanLeavesOutRungSeconds();
};

// Each row is a run of ticks; for each tick, what it did ("" for nothing).
void BellTriggerTest::ticks_data() {
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QStringList>("done");

    QTest::newRow("first tick rings its second")
        << QStringList{u"07 10:00:00.005"_s} << QStringList{u"07 10:00:00"_s};
    QTest::newRow("steady ticks") << QStringList{u"07 10:00:00.005"_s, u"07 10:00:01.006"_s}
                                  << QStringList{u"07 10:00:00"_s, u"07 10:00:01"_s};
    QTest::newRow("a second read twice rings once")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:00:00.990"_s, u"07 10:00:01.005"_s}
        << QStringList{u"07 10:00:00"_s, u""_s, u"07 10:00:01"_s};
    // Both skipped and current seconds ring in order within the one late tick.
    QTest::newRow("jump of 2 s rings the skipped second first")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:00:02.400"_s}
        << QStringList{u"07 10:00:00"_s, u"07 10:00:01 07 10:00:02"_s};
    QTest::newRow("jump of 5 s rings all skipped seconds")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:00:05.005"_s}
        << QStringList{u"07 10:00:00"_s, run(u"07 10:00:01"_s, 5)};
    QTest::newRow("jump of 6 s rings all skipped seconds")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:00:06.005"_s}
        << QStringList{u"07 10:00:00"_s, run(u"07 10:00:01"_s, 6)};
    QTest::newRow("pause of 10 s rings all skipped seconds")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:00:10.005"_s}
        << QStringList{u"07 10:00:00"_s, run(u"07 10:00:01"_s, 10)};
    QTest::newRow("jump of 60 s rings all skipped seconds")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:01:00.005"_s}
        << QStringList{u"07 10:00:00"_s, run(u"07 10:00:01"_s, 60)};
    // Together with the 60 s row this sets the limit: a 60 s jump still rings late, while a 61 s
    // jump reports 10:00:01..10:01:00 as missed.
    QTest::newRow("jump of 61 s rings its own second, the skipped ones are missed")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:01:01.005"_s}
        << QStringList{u"07 10:00:00"_s, u"07 10:01:01 | missed 07 10:00:01..07 10:01:00 (61 s)"_s};
    QTest::newRow("pause of 2 min")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:02:00.005"_s, u"07 10:02:01.005"_s}
        << QStringList{u"07 10:00:00"_s, u"07 10:02:00 | missed 07 10:00:01..07 10:01:59 (120 s)"_s,
                       u"07 10:02:01"_s};
    // The span is cut to the 86400 seconds ending just before the tick, so it starts at 10:00:02,
    // while the jump stays 86402 s.
    QTest::newRow("a day later: the last 24 hours are missed")
        << QStringList{u"07 10:00:00.005"_s, u"08 10:00:02.005"_s}
        << QStringList{u"07 10:00:00"_s,
                       u"08 10:00:02 | missed 07 10:00:02..08 10:00:01 (86402 s)"_s};
    QTest::newRow("ten days later: only the last 24 hours are missed")
        << QStringList{u"07 10:00:00.005"_s, u"17 10:00:00.005"_s}
        << QStringList{u"07 10:00:00"_s,
                       u"17 10:00:00 | missed 16 10:00:00..17 09:59:59 (864000 s)"_s};
    // 10:00:02 and 10:00:03 were never read before the set-back, so they ring.
    QTest::newRow("a clock set back rings the seconds not rung yet")
        << QStringList{u"07 10:00:05.005"_s, u"07 10:00:02.005"_s, u"07 10:00:03.005"_s}
        << QStringList{u"07 10:00:05"_s, u"07 10:00:02"_s, u"07 10:00:03"_s};
    // 10:00:05 was rung moments ago, so reading it again rings nothing.
    QTest::newRow("after a clock set back no second rings again")
        << QStringList{u"07 10:00:05.005"_s, u"07 10:00:04.005"_s, u"07 10:00:05.005"_s,
                       u"07 10:00:06.005"_s}
        << QStringList{u"07 10:00:05"_s, u"07 10:00:04"_s, u""_s, u"07 10:00:06"_s};
    // The jump from 09:59:59 to 10:00:04 rings only 03 and 04, skipping 00 to 02, which were
    // already rung.
    QTest::newRow("a late tick after a clock set back skips the seconds rung")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:00:01.005"_s, u"07 10:00:02.005"_s,
                       u"07 09:59:59.005"_s, u"07 10:00:04.005"_s}
        << QStringList{u"07 10:00:00"_s, u"07 10:00:01"_s, u"07 10:00:02"_s, u"07 09:59:59"_s,
                       u"07 10:00:03 07 10:00:04"_s};
    QTest::newRow("00:00:00 never rings")
        << QStringList{u"07 23:59:59.005"_s, u"08 00:00:00.005"_s, u"08 00:00:01.005"_s}
        << QStringList{u"07 23:59:59"_s, u""_s, u"08 00:00:01"_s};
    QTest::newRow("first tick at 00:00:00")
        << QStringList{u"08 00:00:00.005"_s} << QStringList{u""_s};
    QTest::newRow("skipped seconds before midnight keep their day")
        << QStringList{u"07 23:59:57.005"_s, u"08 00:00:01.005"_s}
        << QStringList{u"07 23:59:57"_s, u"07 23:59:58 07 23:59:59 08 00:00:01"_s};
    QTest::newRow("late tick landing on 00:00:00")
        << QStringList{u"07 23:59:57.005"_s, u"08 00:00:00.005"_s, u"08 00:00:01.005"_s}
        << QStringList{u"07 23:59:57"_s, u"07 23:59:58 07 23:59:59"_s, u"08 00:00:01"_s};
    QTest::newRow("missed span across midnight")
        << QStringList{u"07 23:59:00.005"_s, u"08 00:01:00.005"_s}
        << QStringList{u"07 23:59:00"_s,
                       u"08 00:01:00 | missed 07 23:59:01..08 00:00:59 (120 s)"_s};
    // The span is missed and 00:00:00 never rings, so this tick's text is empty before " | ".
    QTest::newRow("long jump landing on 00:00:00")
        << QStringList{u"07 23:58:00.005"_s, u"08 00:00:00.005"_s}
        << QStringList{u"07 23:58:00"_s, u" | missed 07 23:58:01..07 23:59:59 (120 s)"_s};
}

void BellTriggerTest::ticks() {
    QFETCH(QStringList, ticks);
    QFETCH(QStringList, done);
    TickedTrigger ticked;
    QStringList actual;
    for (const QString& tick : ticks)
        actual.append(tickText(ticked.tickAt(moment(tick))));
    QCOMPARE(actual, done);
}

// The trigger has ticked every second for a quarter of an hour up to the last second; then the
// clock reads `now` after `passedMs` of real time. A second rung less than 10 minutes of real
// time ago does not ring again.
void BellTriggerTest::clockSetBack_data() {
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("passedMs");
    QTest::addColumn<QString>("rung");

    // Each steady tick advances the monotonic clock by 1000 ms, so a second rung n seconds before
    // the last tick was rung about n s + passedMs ago.
    QTest::newRow("set back 1 s") << "07 08:20:01.005"
                                  << "07 08:20:00.005" << 0 << "";
    QTest::newRow("set back 2 s") << "07 08:20:01.005"
                                  << "07 08:19:59.005" << 10 << "";
    QTest::newRow("set back 5 s") << "07 08:20:04.005"
                                  << "07 08:19:59.005" << 300 << "";
    QTest::newRow("set back 10 s") << "07 08:20:09.005"
                                   << "07 08:19:59.005" << 1000 << "";
    QTest::newRow("set back 9 min") << "07 08:29:00.005"
                                    << "07 08:20:00.005" << 500 << "";
    QTest::newRow("set back 10 min rings again") << "07 08:30:00.005"
                                                 << "07 08:20:00.005" << 0 << "07 08:20:00";
    QTest::newRow("set back 1 h rings again") << "07 09:20:00.005"
                                              << "07 08:20:00.005" << 0 << "07 08:20:00";
    // 08:19:59 was rung 2000 ms before the last tick; adding 597999 gives 599999 ms, just under 10
    // minutes, so it stays quiet.
    QTest::newRow("set back 2 s, a tick late by nearly 10 min")
        << "07 08:20:01.005"
        << "07 08:19:59.005" << 597999 << "";
    // 2000 + 598000 = 600000 ms, exactly 10 minutes, which is enough for it to ring again.
    QTest::newRow("set back 2 s, a tick late by 10 min rings again")
        << "07 08:20:01.005"
        << "07 08:19:59.005" << 598000 << "07 08:19:59";
    QTest::newRow("set back across midnight") << "08 00:00:03.005"
                                              << "07 23:59:58.005" << 0 << "";
    // The steady ticks reach back only to 08:05:01, so 08:04:00 was never rung.
    QTest::newRow("set back to a second never read") << "07 08:20:01.005"
                                                     << "07 08:04:00.005" << 0 << "07 08:04:00";
}

void BellTriggerTest::clockSetBack() {
    QFETCH(QString, last);
    QFETCH(QString, now);
    QFETCH(int, passedMs);
    QFETCH(QString, rung);
    TickedTrigger ticked;
    // 901 ticks, from 08:05:01 through 08:20:01 when last is 08:20:01.
    ticked.tickSteadily(moment(last), 15 * 60);
    // The clock is moved directly, not through tickAt, so the monotonic clock gains exactly
    // passedMs whichever way the wall clock moves.
    ticked.clock.advanceMonotonicMs(passedMs);
    ticked.clock.set(moment(now));
    QCOMPARE(tickText(ticked.trigger.tick(ticked.clock.now(), ticked.clock.monotonicMs())), rung);
}

// Steady ticks from 23:59:50 to 00:00:02, a clock set back to 23:59:40, then a jump of 140 s to
// 00:02:00: which seconds of the span count as missed.
void BellTriggerTest::missedSpanLeavesOutRungSeconds_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("missed");
    QTest::newRow("first second of the span") << "07 23:59:41" << true;
    QTest::newRow("rung before the clock was set back") << "07 23:59:55" << false;
    QTest::newRow("00:00:00 never rings") << "08 00:00:00" << false;
    QTest::newRow("last second rung") << "08 00:00:02" << false;
    QTest::newRow("first second not rung after midnight") << "08 00:00:03" << true;
    QTest::newRow("last second of the span") << "08 00:01:59" << true;
    QTest::newRow("the tick's own second") << "08 00:02:00" << false;
    QTest::newRow("the second before the jump") << "07 23:59:40" << false;
}

void BellTriggerTest::missedSpanLeavesOutRungSeconds() {
    QFETCH(QString, second);
    QFETCH(bool, missed);
    TickedTrigger ticked;
    // Ticks 23:59:50 through 00:00:02 on the 8th.
    ticked.tickSteadily(moment(u"08 00:00:02.005"_s), 12);
    // 23:59:40 was never read, so this set-back tick rings it and leaves the monotonic clock
    // still.
    ticked.tickAt(moment(u"07 23:59:40.005"_s));
    // 140 s is beyond a minute, so the seconds between are reported as missed rather than rung.
    const BellTrigger::Tick tick = ticked.tickAt(moment(u"08 00:02:00.005"_s));
    QCOMPARE(tickText(tick), u"08 00:02:00 | missed 07 23:59:41..08 00:01:59 (140 s)"_s);
    // The span's bounds include seconds that contains() rejects: those already rung, and 00:00:00.
    QCOMPARE(tick.missed.contains(moment(second)), missed);
}

QTEST_GUILESS_MAIN(BellTriggerTest)
#include "tst_bell_trigger.moc"
