/*
 * Table-driven check of highlightCell. From a row's entry, teacher and exit times, the current
 * time and a column index, it returns background and text colours and, for column 0 during a
 * lesson, a countdown to the exit. The rows cover the seconds around each bell, exit times at or
 * before the entry, empty and invalid cells, and rows whose three times are all 00:00:00. An
 * invalid expected colour means the cell is left as it is, and a null expected string means no
 * countdown is written.
 */
#include "window/Highlight.h"

#include <QTest>

using namespace tavren;

class HighlightTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rule_data();
    void rule();
};

void HighlightTest::rule_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("background"); // invalid: unchanged
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QString>("countdown"); // null: the label is not written

    const QColor unchanged;
    const QColor red(0xFF, 0x00, 0x00), yellow(0xFF, 0xFF, 0x00), blue(0x00, 0x00, 0xFF),
        white(0xFF, 0xFF, 0xFF), black(0x00, 0x00, 0x00);
    const QString none;
    // The helper fixes the teacher time at 08:52:00, so only the rows built with newRow directly
    // vary it. It returns the row so the caller can append the three expected columns.
    const auto row = [](const char* tag, const char* e, const char* x, const char* now,
                        int column) -> QTestData& {
        return QTest::newRow(tag) << e << "08:52:00" << x << now << column;
    };

    row("before the entry bell", "08:50:00", "09:30:00", "08:49:59", 0)
        << unchanged << unchanged << none;
    // At the entry second itself nothing changes; running starts strictly after it.
    row("the entry bell's second", "08:50:00", "09:30:00", "08:50:00", 0)
        << unchanged << unchanged << none;
    // The countdown is one second less than the time left: 09:30:00 − 08:50:01 = 39:59, shown as
    // 00:39:58. Likewise, 30 s left shows 00:00:29 and 1 s left shows 00:00:00.
    row("a second after entry: running", "08:50:00", "09:30:00", "08:50:01", 0)
        << red << unchanged << "00:39:58";
    // Other columns turn red too, but get no countdown.
    row("running, teacher cell", "08:50:00", "09:30:00", "09:00:00", 1) << red << unchanged << none;
    row("running, exit cell", "08:50:00", "09:30:00", "09:00:00", 2) << red << unchanged << none;
    row("09:29:30 before exit", "08:50:00", "09:30:00", "09:29:30", 0)
        << red << unchanged << "00:00:29";
    row("09:29:59 before exit", "08:50:00", "09:30:00", "09:29:59", 0)
        << red << unchanged << "00:00:00";
    // The exit second is unchanged; finished starts one second later.
    row("the exit bell's second", "08:50:00", "09:30:00", "09:30:00", 0)
        << unchanged << unchanged << none;
    row("a second after exit: finished", "08:50:00", "09:30:00", "09:30:01", 0)
        << yellow << blue << none;
    // 10:00:00 − 08:59:59 is 1:00:01, so the display passes an hour: 01:00:00.
    row("countdown over an hour", "08:00:00", "10:00:00", "08:59:59", 0)
        << red << unchanged << "01:00:00";
    row("exit 00:00:00, at entry", "10:00:00", "00:00:00", "10:00:00", 0)
        << unchanged << unchanged << none;
    // Exit 00:00:00 is not read as the next midnight: once past entry, the row counts as finished.
    row("exit 00:00:00, after entry", "10:00:00", "00:00:00", "10:00:01", 0)
        << yellow << blue << none;
    row("exit before entry, between them", "11:00:00", "10:00:00", "10:30:00", 0)
        << unchanged << unchanged << none;
    row("exit before entry, after entry", "11:00:00", "10:00:00", "11:00:01", 0)
        << yellow << blue << none;
    row("empty cells count as finished", "", "", "10:00:00", 0) << yellow << blue << none;
    // An exit of 25:00:00 or a now without seconds still gives the running colours, but no
    // countdown.
    row("invalid exit stops before the countdown", "08:00:00", "25:00:00", "10:00:00", 0)
        << red << unchanged << none;
    row("invalid now stops before the countdown", "08:00:00", "12:00:00", "10:00", 0)
        << red << unchanged << none;

    // With all three times 00:00:00, the colours are white on black whatever the hour or column.
    QTest::newRow("not in use, by day") << "00:00:00"
                                        << "00:00:00"
                                        << "00:00:00"
                                        << "12:00:00" << 0 << white << black << none;
    QTest::newRow("not in use, at midnight") << "00:00:00"
                                             << "00:00:00"
                                             << "00:00:00"
                                             << "00:00:00" << 2 << white << black << none;
    // A nonzero teacher time alone is enough to take a row out of the white-on-black case.
    QTest::newRow("teacher time alone keeps a row in use")
        << "00:00:00"
        << "08:52:00"
        << "00:00:00"
        << "12:00:00" << 0 << yellow << blue << none;
}

void HighlightTest::rule() {
    QFETCH(QString, entry);
    QFETCH(QString, teacher);
    QFETCH(QString, exit);
    QFETCH(QString, now);
    QFETCH(int, column);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(QString, countdown);

    const CellHighlight cell = highlightCell(entry, teacher, exit, now, column);
    QCOMPARE(cell.background, background);
    QCOMPARE(cell.text, text);
    // A null expected string demands that no countdown be set, while any written countdown, even
    // "00:00:00", must match exactly.
    QCOMPARE(cell.countdown.has_value(), !countdown.isNull());
    if (cell.countdown)
        QCOMPARE(*cell.countdown, countdown);
}

QTEST_GUILESS_MAIN(HighlightTest)
#include "tst_highlight.moc"
