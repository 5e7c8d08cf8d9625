#include "bells/BellTrigger.h"

#include <QTest>

using namespace tavren;
using namespace Qt::StringLiterals;

namespace {

// "dd HH:mm:ss.zzz" on a day of December 2026 (the 7th is a Monday).
QDateTime moment(const QString& text) {
    return QDateTime(QDate(2026, 12, text.left(2).toInt()),
                     QTime::fromString(text.mid(3), QStringLiteral("HH:mm:ss.zzz")));
}

QString secondsText(const QList<QDateTime>& seconds) {
    QStringList parts;
    for (const QDateTime& second : seconds)
        parts.append(second.toString(QStringLiteral("dd HH:mm:ss")));
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Each row is a run of ticks; for each tick, the seconds it rings ("" for none).
class BellTriggerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ticks_data();
    void ticks();
};

void BellTriggerTest::ticks_data() {
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QStringList>("rung");

    QTest::newRow("first tick rings its second")
        << QStringList{u"07 10:00:00.005"_s} << QStringList{u"07 10:00:00"_s};
    QTest::newRow("steady ticks") << QStringList{u"07 10:00:00.005"_s, u"07 10:00:01.006"_s}
                                  << QStringList{u"07 10:00:00"_s, u"07 10:00:01"_s};
    QTest::newRow("a second read twice rings once")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:00:00.990"_s, u"07 10:00:01.005"_s}
        << QStringList{u"07 10:00:00"_s, u""_s, u"07 10:00:01"_s};
    QTest::newRow("jump of 2 s rings the skipped second first")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:00:02.400"_s}
        << QStringList{u"07 10:00:00"_s, u"07 10:00:01 07 10:00:02"_s};
    QTest::newRow("jump of 5 s rings all skipped seconds")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:00:05.005"_s}
        << QStringList{u"07 10:00:00"_s,
                       u"07 10:00:01 07 10:00:02 07 10:00:03 07 10:00:04 07 10:00:05"_s};
    QTest::newRow("jump of 6 s rings only its own second")
        << QStringList{u"07 10:00:00.005"_s, u"07 10:00:06.005"_s}
        << QStringList{u"07 10:00:00"_s, u"07 10:00:06"_s};
    QTest::newRow("a day later rings only its own second")
        << QStringList{u"07 10:00:00.005"_s, u"08 10:00:02.005"_s}
        << QStringList{u"07 10:00:00"_s, u"08 10:00:02"_s};
    QTest::newRow("backward jump rings only its own second")
        << QStringList{u"07 10:00:05.005"_s, u"07 10:00:02.005"_s, u"07 10:00:03.005"_s}
        << QStringList{u"07 10:00:05"_s, u"07 10:00:02"_s, u"07 10:00:03"_s};
    QTest::newRow("after a backward jump a second rings again")
        << QStringList{u"07 10:00:05.005"_s, u"07 10:00:04.005"_s, u"07 10:00:05.005"_s}
        << QStringList{u"07 10:00:05"_s, u"07 10:00:04"_s, u"07 10:00:05"_s};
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
}

void BellTriggerTest::ticks() {
    QFETCH(QStringList, ticks);
    QFETCH(QStringList, rung);
    BellTrigger trigger;
    QStringList actual;
    for (const QString& tick : ticks)
        actual.append(secondsText(trigger.secondsToRing(moment(tick))));
    QCOMPARE(actual, rung);
}

QTEST_GUILESS_MAIN(BellTriggerTest)
#include "tst_bell_trigger.moc"
