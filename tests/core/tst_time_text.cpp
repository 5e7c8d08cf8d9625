/*
 * Checks timeOfText, which reads a time of day only in the exact two-digit HH:mm:ss form and gives
 * an invalid QTime otherwise, and timeText, which writes that form, then checks that the two agree
 * for every second of a day.
 */
#include "core/TimeText.h"

#include <QTest>

using namespace tavren;

// Times of day as the timetable files write them.
class TimeTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timeOfText_data();
    void timeOfText();
    void timeText_data();
    void timeText();
    void everySecondOfADayReadsBack();
};

void TimeTextTest::timeOfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected");
    QTest::newRow("a bell time") << QStringLiteral("08:30:00") << QTime(8, 30);
    QTest::newRow("midnight") << QStringLiteral("00:00:00") << QTime(0, 0);
    QTest::newRow("last second") << QStringLiteral("23:59:59") << QTime(23, 59, 59);
    // Hour 24 and minute 60 are out of range; they are not wrapped into the next day or hour.
    QTest::newRow("hour 24") << QStringLiteral("24:00:00") << QTime();
    QTest::newRow("minute 60") << QStringLiteral("09:60:00") << QTime();
    // Each field needs two digits and nothing may follow it, so a blank, a short cell or another
    // separator all give an invalid time.
    QTest::newRow("one-digit hour") << QStringLiteral("9:20:00") << QTime();
    QTest::newRow("trailing blank") << QStringLiteral("09:20:00 ") << QTime();
    QTest::newRow("short line's cell") << QStringLiteral("09:2") << QTime();
    QTest::newRow("dashes") << QStringLiteral("09-20-00") << QTime();
    QTest::newRow("blank digits") << QStringLiteral("09: 0:00") << QTime();
    QTest::newRow("empty") << QString() << QTime();
}

void TimeTextTest::timeOfText() {
    QFETCH(QString, text);
    QFETCH(QTime, expected);
    QCOMPARE(tavren::timeOfText(text), expected);
}

void TimeTextTest::timeText_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");
    QTest::newRow("midnight") << QTime(0, 0) << QStringLiteral("00:00:00");
    QTest::newRow("a bell time") << QTime(8, 30, 5) << QStringLiteral("08:30:05");
    // Milliseconds are dropped, not rounded, so 09.999 still writes as 09.
    QTest::newRow("milliseconds left out") << QTime(13, 7, 9, 999) << QStringLiteral("13:07:09");
    QTest::newRow("last second") << QTime(23, 59, 59) << QStringLiteral("23:59:59");
    // An invalid time writes as an empty string.
    QTest::newRow("no time") << QTime() << QString();
}

void TimeTextTest::timeText() {
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    QCOMPARE(tavren::timeText(time), expected);
}

void TimeTextTest::everySecondOfADayReadsBack() {
    // All 86400 seconds are tried, so every text timeText can give matches Qt's HH:mm:ss format
    // and reads back to the same time.
    for (int second = 0; second < 24 * 60 * 60; ++second) {
        const QTime time = QTime(0, 0).addSecs(second);
        const QString text = tavren::timeText(time);
        QCOMPARE(text, time.toString(QStringLiteral("HH:mm:ss")));
        QCOMPARE(tavren::timeOfText(text), time);
    }
}

QTEST_GUILESS_MAIN(TimeTextTest)
#include "tst_time_text.moc"
