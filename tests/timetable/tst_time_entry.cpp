/*
 * Table-driven checks of the time-cell helpers: the time an editor opens on, the text a committed
 * entry leaves, which typed forms parse to HH:mm:ss, and how stepping changes one field and moves
 * the cursor. Each slot reads its row with QFETCH and compares one helper's result.
 */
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
    void parseTypedTime_data();
    void parseTypedTime();
    void stepTypedTime_data();
    void stepTypedTime();
};

void TimeEntryTest::editorStartTime_data() {
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QTime>("expected");
    QTest::newRow("a bell time") << QStringLiteral("13:05:30") << QTime(13, 5, 30);
    // Anything that is not a bell time, empty text included, opens the editor at midnight, the
    // same value an unused bell holds.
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
    // A valid entry comes back with a two-digit hour.
    QTest::newRow("typed without the leading zero")
        << QStringLiteral("9:20:00") << previous << QStringLiteral("09:20:00");
    // Any entry that does not parse leaves the previous text unchanged, including a lone hour,
    // hour 24 and misplaced separators.
    QTest::newRow("unfinished hour") << QStringLiteral("2") << previous << previous;
    QTest::newRow("hour 24") << QStringLiteral("24:00:00") << previous << previous;
    QTest::newRow("empty entry") << QString() << previous << previous;
    QTest::newRow("text") << QStringLiteral("dokuz") << previous << previous;
    QTest::newRow("leading separator") << QStringLiteral(":08:30") << previous << previous;
    QTest::newRow("doubled separator") << QStringLiteral("08::30") << previous << previous;
    QTest::newRow("trailing separator") << QStringLiteral("08:30:") << previous << previous;
    // Only the entry is judged, so a previous text that is not a time does not stop a valid entry
    // from replacing it.
    QTest::newRow("previous not a time, valid entry")
        << QStringLiteral("07:15:00") << QStringLiteral("xx") << QStringLiteral("07:15:00");
}

void TimeEntryTest::committedCellText() {
    QFETCH(QString, entry);
    QFETCH(QString, previous);
    QFETCH(QString, expected);
    QCOMPARE(tavren::committedCellText(entry, previous), expected);
}

void TimeEntryTest::parseTypedTime_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // empty: not a time
    const QString eightThirty = QStringLiteral("08:30:20");
    // Colon, dot and blank separators are accepted, even mixed, and surrounding blanks are
    // trimmed. The hour may have one digit. Each accepted form is expected back as HH:mm:ss, so
    // 8.30:20 gives 08:30:20.
    QTest::newRow("HH:mm:ss") << QStringLiteral("08:30:20") << eightThirty;
    QTest::newRow("H:mm:ss") << QStringLiteral("8:30:20") << eightThirty;
    // Without separators, only six digits (HHmmss) or four (HHmm) are read; three, five and seven
    // digits are rejected below.
    QTest::newRow("HHmmss") << QStringLiteral("083020") << eightThirty;
    QTest::newRow("dots") << QStringLiteral("8.30.20") << eightThirty;
    QTest::newRow("dots, two-digit hour") << QStringLiteral("08.30.20") << eightThirty;
    QTest::newRow("blanks") << QStringLiteral("8 30 20") << eightThirty;
    QTest::newRow("mixed separators") << QStringLiteral("8.30:20") << eightThirty;
    QTest::newRow("blanks around") << QStringLiteral(" 8:30:20 ") << eightThirty;
    // Two fields, or four digits, give hours and minutes with the seconds set to 00.
    QTest::newRow("H:mm") << QStringLiteral("8:30") << QStringLiteral("08:30:00");
    QTest::newRow("HH.mm") << QStringLiteral("08.30") << QStringLiteral("08:30:00");
    QTest::newRow("HHmm") << QStringLiteral("0830") << QStringLiteral("08:30:00");
    QTest::newRow("bell not in use") << QStringLiteral("00:00:00") << QStringLiteral("00:00:00");
    QTest::newRow("bell not in use, digits")
        << QStringLiteral("000000") << QStringLiteral("00:00:00");
    QTest::newRow("last second") << QStringLiteral("23:59:59") << QStringLiteral("23:59:59");
    // Hour 24 and minute or second 60 are out of range, while 23:59:59 and 00:00:00 are accepted.
    QTest::newRow("hour 24") << QStringLiteral("24:00:00") << QString();
    QTest::newRow("minute 60") << QStringLiteral("8:60:00") << QString();
    QTest::newRow("second 60") << QStringLiteral("8:30:60") << QString();
    QTest::newRow("one-digit minute") << QStringLiteral("8:3:20") << QString();
    QTest::newRow("one-digit second") << QStringLiteral("8:30:2") << QString();
    QTest::newRow("three-digit hour") << QStringLiteral("008:30:20") << QString();
    QTest::newRow("hour alone") << QStringLiteral("8") << QString();
    QTest::newRow("three digits") << QStringLiteral("830") << QString();
    QTest::newRow("five digits") << QStringLiteral("83020") << QString();
    QTest::newRow("seven digits") << QStringLiteral("0830201") << QString();
    // Four fields, empty fields, commas, a sign, letters and other digit forms all make the text
    // not a time.
    QTest::newRow("four sections") << QStringLiteral("8:30:20:00") << QString();
    QTest::newRow("two separators") << QStringLiteral("8::30") << QString();
    QTest::newRow("trailing separator") << QStringLiteral("8:30:") << QString();
    QTest::newRow("leading separator") << QStringLiteral(":08:30") << QString();
    QTest::newRow("leading dot, seconds") << QStringLiteral(".08.30.20") << QString();
    QTest::newRow("doubled dot") << QStringLiteral("08..30") << QString();
    QTest::newRow("comma") << QStringLiteral("8,30,20") << QString();
    QTest::newRow("minus") << QStringLiteral("-8:30:20") << QString();
    QTest::newRow("letters") << QStringLiteral("ab:cd:ef") << QString();
    QTest::newRow("letter after") << QStringLiteral("8:30:20a") << QString();
    QTest::newRow("word") << QStringLiteral("dokuz") << QString();
    QTest::newRow("other digits") << QStringLiteral("\u0668:30:20") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << QStringLiteral("  ") << QString();
}

void TimeEntryTest::parseTypedTime() {
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // value_or turns a failed parse into an empty string, matching the data's convention. A parsed
    // time is never empty.
    QCOMPARE(tavren::parseTypedTime(typed).value_or(QString()), expected);
}

void TimeEntryTest::stepTypedTime_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("expected"); // empty: nothing to step
    QTest::addColumn<int>("expectedCursor");
    const QString time = QStringLiteral("08:30:20");
    // The cursor's offset in the typed text picks the field, a cursor at a field's end still
    // counting for it: in 08:30:20, 0 to 2 is hours, 3 to 5 minutes, 6 to 8 seconds. The returned
    // cursor sits at that field's end in the normalized text: 2, 5 or 8.
    QTest::newRow("hours, cursor at the start")
        << time << 0 << 1 << QStringLiteral("09:30:20") << 2;
    QTest::newRow("hours, cursor after them") << time << 2 << -1 << QStringLiteral("07:30:20") << 2;
    QTest::newRow("minutes") << time << 3 << 1 << QStringLiteral("08:31:20") << 5;
    QTest::newRow("seconds, cursor at the end")
        << time << 8 << -1 << QStringLiteral("08:30:19") << 8;
    QTest::newRow("several steps") << time << 4 << 3 << QStringLiteral("08:33:20") << 5;
    // With a one-digit hour, offset 2 is the start of the minutes. The result gains its leading
    // zero, so the cursor lands at 5.
    QTest::newRow("H:mm:ss, minutes")
        << QStringLiteral("8:30:20") << 2 << 1 << QStringLiteral("08:31:20") << 5;
    // Digits alone split as HH mm ss: offset 5 falls in the seconds, and offset 2 is the end of
    // the hours.
    QTest::newRow("HHmmss, seconds")
        << QStringLiteral("083020") << 5 << 1 << QStringLiteral("08:30:21") << 8;
    QTest::newRow("HHmmss, hours")
        << QStringLiteral("083020") << 2 << 1 << QStringLiteral("09:30:20") << 2;
    QTest::newRow("HHmm, minutes at the end")
        << QStringLiteral("0830") << 4 << 1 << QStringLiteral("08:31:00") << 5;
    // Fields clamp instead of wrapping or carrying: +1 keeps 23 and 59, and -1 keeps 0.
    QTest::newRow("hours stop at 23")
        << QStringLiteral("23:00:00") << 0 << 1 << QStringLiteral("23:00:00") << 2;
    QTest::newRow("minutes stop at 59")
        << QStringLiteral("08:59:00") << 4 << 1 << QStringLiteral("08:59:00") << 5;
    QTest::newRow("seconds stop at 0")
        << QStringLiteral("08:00:00") << 7 << -1 << QStringLiteral("08:00:00") << 8;
    // Unparsable text gives no result, so expectedCursor is never compared.
    QTest::newRow("not a time") << QStringLiteral("8:3") << 1 << 1 << QString() << 0;
}

void TimeEntryTest::stepTypedTime() {
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(int, steps);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);
    const auto stepped = tavren::stepTypedTime(typed, cursor, steps);
    // Text and cursor are read only once a result is known to exist, since an empty optional must
    // not be dereferenced.
    QCOMPARE(stepped.has_value(), !expected.isEmpty());
    if (stepped) {
        QCOMPARE(stepped->text, expected);
        QCOMPARE(stepped->cursor, expectedCursor);
    }
}

// No widgets are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TimeEntryTest)
#include "tst_time_entry.moc"
