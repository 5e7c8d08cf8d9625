#include "timetable/TimeEntry.h"

#include <QTest>

using namespace tavren;

class TimeEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editorStartTime_data();
    void editorStartTime();
    void committedCellText_data();
    void committedCellText();
};

void TimeEntryTest::editorStartTime_data() {
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QTime>("expected");
    QTest::newRow("a bell time") << QStringLiteral("13:05:30") << QTime(13, 5, 30);
    QTest::newRow("unused bell") << QStringLiteral("00:00:00") << QTime(0, 0);
    QTest::newRow("not a time") << QStringLiteral("ab:cd:ef") << QTime(0, 0);
    QTest::newRow("empty cell") << QString() << QTime(0, 0);
}

void TimeEntryTest::editorStartTime() {
    QFETCH(QString, cellText);
    QFETCH(QTime, expected);
    QCOMPARE(tavren::editorStartTime(cellText), expected);
}

void TimeEntryTest::committedCellText_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("expected");
    const QString previous = QStringLiteral("08:30:00");
    QTest::newRow("valid time") << QStringLiteral("09:20:00") << previous
                                << QStringLiteral("09:20:00");
    QTest::newRow("last second of the day")
        << QStringLiteral("23:59:59") << previous << QStringLiteral("23:59:59");
    QTest::newRow("bell not in use")
        << QStringLiteral("00:00:00") << previous << QStringLiteral("00:00:00");
    QTest::newRow("unfinished hour") << QStringLiteral("2:30:00") << previous << previous;
    QTest::newRow("hour 24") << QStringLiteral("24:00:00") << previous << previous;
    QTest::newRow("empty entry") << QString() << previous << previous;
    QTest::newRow("text") << QStringLiteral("dokuz") << previous << previous;
    QTest::newRow("previous not a time, valid entry")
        << QStringLiteral("07:15:00") << QStringLiteral("xx") << QStringLiteral("07:15:00");
}

void TimeEntryTest::committedCellText() {
    QFETCH(QString, entry);
    QFETCH(QString, previous);
    QFETCH(QString, expected);
    QCOMPARE(tavren::committedCellText(entry, previous), expected);
}

QTEST_GUILESS_MAIN(TimeEntryTest)
#include "tst_time_entry.moc"
