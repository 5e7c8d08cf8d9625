/*
 * Drives the time editor that a TimetableView opens on a cell, in a real shown window, through the
 * CellEditorDriver helpers. Each test builds a fresh GridWindow, opens the editor in one of
 * several ways, types or steps a time, ends the entry with leave() and reads the cell text. In
 * these rows a time is stored only as two-digit HH:mm:ss text. An unfinished or out-of-range
 * entry, Escape, or locking the grid leaves the cell as it was, and the editor must be closed
 * afterwards.
 */
#include "grid/TimetableView.h"
#include "support/CellEditorDriver.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace tavren;
using namespace tavren::test;

namespace {

// How the user ends an entry.
enum class Leave { OtherCell, Button, Tab, Return, Escape, Lock };

// One unlocked grid with single cells selectable, and a button beside it, in an active window.
struct GridWindow {
    // Every cell of the 16 by 3 grid is filled with a valid time before editing is turned on, so a
    // test only needs to set the cell it uses.
    GridWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(button);
        grid->timetableModel().setRows(16);
        for (int row = 0; row < 16; ++row) {
            for (int column = 0; column < 3; ++column)
                grid->setCellText(row, column, QStringLiteral("08:30:00"));
        }
        grid->setEditingEnabled(true);
        grid->setSingleCellSelection(true);
        window.resize(300, 400);
        window.show();
        // Focus and key events must reach the editor, so each test first checks active, which is
        // false if the window did not become active in time.
        active = QTest::qWaitForWindowActive(&window);
    }

    // model is declared before grid, so it exists when grid's initializer uses it, and it is
    // destroyed after window, which deletes grid and button as children once the layout has
    // reparented them.
    TimetableModel model;
    QWidget window;
    TimetableView* grid = new TimetableView(model);
    QPushButton* button = new QPushButton(QStringLiteral("Ayarları Kaydet"));
    bool active = false;
};

void leave(GridWindow& w, QWidget& editor, Leave how) {
    switch (how) {
    case Leave::OtherCell:
        // Cell (9, 1) is never the edited cell in these tests, so clicking its centre moves the
        // current cell away from the editor.
        QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {},
                          w.grid->visualRect(w.grid->model()->index(9, 1)).center());
        break;
    case Leave::Button:
        // Clicking the button gives it focus, so the editor loses focus without any key.
        QTest::mouseClick(w.button, Qt::LeftButton);
        break;
    case Leave::Tab:
        QTest::keyClick(&editor, Qt::Key_Tab);
        break;
    case Leave::Return:
        QTest::keyClick(&editor, Qt::Key_Return);
        break;
    case Leave::Escape:
        QTest::keyClick(&editor, Qt::Key_Escape);
        break;
    case Leave::Lock:
        // Editing is switched off while the editor is still open.
        w.grid->setEditingEnabled(false);
        // Whatever the focus does afterwards must not bring the discarded entry back.
        QTest::mouseClick(w.button, Qt::LeftButton);
        break;
    }
    // Queued events run here, so the commit and the closing of the editor finish before the caller
    // reads the cell.
    QCoreApplication::processEvents();
}

} // namespace

// Declared as metatypes so that QTest columns and QFETCH can carry the two enums.
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Open)

class TimeEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editorShowsTheTimeOnThe24HourClock();
    void editorOpensAtTheCellsTime_data();
    void editorOpensAtTheCellsTime();
    void leavingCommitsATimeText_data();
    void leavingCommitsATimeText();
    void typedTimeIsStored_data();
    void typedTimeIsStored();
    void arrowKeysAndWheelStepThePartAtTheCursor_data();
    void arrowKeysAndWheelStepThePartAtTheCursor();
};

void TimeEditorTest::editorShowsTheTimeOnThe24HourClock() {
    GridWindow w;
    QVERIFY(w.active);
    // An evening time shows whether the hour is kept on the 24-hour clock rather than a 12-hour
    // one.
    w.grid->setCellText(3, 2, QStringLiteral("21:05:09"));
    QWidget* editor = openEditorByDoubleClick(*w.grid, 3, 2);
    QVERIFY(editor);
    QCOMPARE(editor->property("text").toString(), QStringLiteral("21:05:09"));
}

void TimeEditorTest::editorOpensAtTheCellsTime_data() {
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a bell time") << QStringLiteral("13:45:10") << QStringLiteral("13:45:10");
    QTest::newRow("unused bell") << QStringLiteral("00:00:00") << QStringLiteral("00:00:00");
    // A cell that is not a time opens the editor at midnight, the same as an empty cell.
    QTest::newRow("not a time") << QStringLiteral("ab:cd") << QStringLiteral("00:00:00");
    QTest::newRow("empty cell") << QString() << QStringLiteral("00:00:00");
}

void TimeEditorTest::editorOpensAtTheCellsTime() {
    QFETCH(QString, cellText);
    QFETCH(QString, shown);
    GridWindow w;
    QVERIFY(w.active);
    w.grid->setCellText(5, 1, cellText);
    QWidget* editor = openEditorByDoubleClick(*w.grid, 5, 1);
    QVERIFY(editor);
    QCOMPARE(editor->property("text").toString(), shown);
    // Opening the editor changes nothing in the cell.
    QCOMPARE(w.grid->cellText(5, 1), cellText);
}

void TimeEditorTest::leavingCommitsATimeText_data() {
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Leave>("how");
    QTest::addColumn<QString>("expected");
    const QString before = QStringLiteral("08:30:00");
    const QString notATime = QStringLiteral("ab:cd");
    QTest::newRow("valid time, another cell")
        << before << QStringLiteral("092000") << Leave::OtherCell << QStringLiteral("09:20:00");
    QTest::newRow("valid time, a button")
        << before << QStringLiteral("092000") << Leave::Button << QStringLiteral("09:20:00");
    QTest::newRow("last second, tab")
        << before << QStringLiteral("235959") << Leave::Tab << QStringLiteral("23:59:59");
    QTest::newRow("bell not in use, return")
        << before << QStringLiteral("000000") << Leave::Return << QStringLiteral("00:00:00");
    // A single digit leaves the hour unfinished, so nothing is stored and the old text stays.
    QTest::newRow("unfinished hour keeps the previous text")
        << before << QStringLiteral("2") << Leave::Button << before;
    QTest::newRow("hour above 23 refused")
        << before << QStringLiteral("250000") << Leave::Button << before;
    QTest::newRow("escape") << before << QStringLiteral("092000") << Leave::Escape << before;
    // Locking the grid discards the typed time even though it is valid.
    QTest::newRow("locked while open")
        << before << QStringLiteral("092000") << Leave::Lock << before;
    QTest::newRow("not a time, escape") << notATime << QString() << Leave::Escape << notATime;
    QTest::newRow("not a time, locked") << notATime << QString() << Leave::Lock << notATime;
    // Leaving a non-time cell untouched stores the midnight the editor showed, while Escape and
    // locking keep the original text.
    QTest::newRow("not a time, left as opened")
        << notATime << QString() << Leave::OtherCell << QStringLiteral("00:00:00");
    QTest::newRow("not a time, typed over")
        << notATime << QStringLiteral("0715") << Leave::Button << QStringLiteral("07:15:00");
}

void TimeEditorTest::leavingCommitsATimeText() {
    QFETCH(QString, cellText);
    QFETCH(QString, typed);
    QFETCH(Leave, how);
    QFETCH(QString, expected);
    GridWindow w;
    QVERIFY(w.active);
    w.grid->setCellText(2, 0, cellText);
    QWidget* editor = openEditorByDoubleClick(*w.grid, 2, 0);
    QVERIFY(editor);
    typeDigits(*editor, typed);
    leave(w, *editor, how);
    QCOMPARE(w.grid->cellText(2, 0), expected);
    // The editor is closed, whichever way the entry ended.
    QVERIFY(!w.grid->indexWidget(w.grid->model()->index(2, 0)));
}

void TimeEditorTest::typedTimeIsStored_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Leave>("how");
    QTest::addColumn<QString>("expected");
    const QString before = QStringLiteral("07:45:10");
    // Each entry pairs keys with the text they must leave; refused entries expect the cell's
    // earlier 07:45:10. One-digit hours, no separators, dots and missing seconds are accepted, but
    // a one-digit minute or hour 24 is refused.
    const std::pair<const char*, QString> entries[] = {
        {"08:30:20", QStringLiteral("08:30:20")},
        {"8:30:20", QStringLiteral("08:30:20")},
        {"083020", QStringLiteral("08:30:20")},
        {"8.30.20", QStringLiteral("08:30:20")},
        {"8:30", QStringLiteral("08:30:00")},
        {"23:59:59", QStringLiteral("23:59:59")},
        {"00:00:00", QStringLiteral("00:00:00")},
        {"24:00:00", before},
        {"8:3:20", before},
        {"ab", before},
    };
    const std::pair<const char*, Open> opens[] = {{"F2", Open::F2},
                                                  {"typing", Open::Typing},
                                                  {"click again, typing", Open::TypingAgain},
                                                  {"double click", Open::DoubleClick}};
    const std::pair<const char*, Leave> leaves[] = {{"enter", Leave::Return},
                                                    {"another cell", Leave::OtherCell}};
    // Every entry is tried with every way of opening and both ways of leaving: 10 × 4 × 2 = 80
    // rows, each named from its three parts.
    for (const auto& [keys, expected] : entries) {
        for (const auto& [openName, open] : opens) {
            for (const auto& [leaveName, how] : leaves) {
                QTest::addRow("%s, %s, %s", keys, openName, leaveName)
                    << open << QString::fromLatin1(keys) << how << expected;
            }
        }
    }
}

void TimeEditorTest::typedTimeIsStored() {
    QFETCH(Open, open);
    QFETCH(QString, keys);
    QFETCH(Leave, how);
    QFETCH(QString, expected);
    GridWindow w;
    QVERIFY(w.active);
    w.grid->setCellText(2, 1, QStringLiteral("07:45:10"));
    QWidget* editor = openAndType(*w.grid, 2, 1, open, keys);
    QVERIFY(editor);
    leave(w, *editor, how);
    QCOMPARE(w.grid->cellText(2, 1), expected);
    QVERIFY(!w.grid->indexWidget(w.grid->model()->index(2, 1)));
}

void TimeEditorTest::arrowKeysAndWheelStepThePartAtTheCursor_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("wheelNotches");
    QTest::addColumn<QString>("expected");
    // Up with no earlier keys steps the seconds, so the editor opens with its cursor in the
    // seconds part.
    QTest::newRow("up, as opened")
        << QString() << QList<int>{Qt::Key_Up} << 0 << QStringLiteral("08:30:21");
    QTest::newRow("hours") << QString() << QList<int>{Qt::Key_Home, Qt::Key_Up} << 0
                           << QStringLiteral("09:30:20");
    // From Home, three Rights move the cursor past the first colon into the minutes, and two Downs
    // take 30 to 28.
    QTest::newRow("minutes down twice")
        << QString() << QList<int>{Qt::Key_Home,  Qt::Key_Right, Qt::Key_Right,
                                   Qt::Key_Right, Qt::Key_Down,  Qt::Key_Down}
        << 0 << QStringLiteral("08:28:20");
    // After typing "7:15" the cursor sits in the minutes, so Up gives 16, and the seconds that
    // were not typed are zero.
    QTest::newRow("typed H:mm, up")
        << QStringLiteral("7:15") << QList<int>{Qt::Key_Up} << 0 << QStringLiteral("07:16:00");
    // Two wheel notches on the hours step them up twice, from 08 to 10.
    QTest::newRow("wheel on the hours")
        << QString() << QList<int>{Qt::Key_Home} << 2 << QStringLiteral("10:30:20");
    QTest::newRow("wheel back on the seconds")
        << QString() << QList<int>{} << -1 << QStringLiteral("08:30:19");
    // "7:1" is not a complete time, so neither Up nor the wheel changes anything, and Return keeps
    // the cell's 08:30:20.
    QTest::newRow("not a time stays")
        << QStringLiteral("7:1") << QList<int>{Qt::Key_Up} << 1 << QStringLiteral("08:30:20");
}

void TimeEditorTest::arrowKeysAndWheelStepThePartAtTheCursor() {
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(int, wheelNotches);
    QFETCH(QString, expected);
    GridWindow w;
    QVERIFY(w.active);
    w.grid->setCellText(2, 1, QStringLiteral("08:30:20"));
    QWidget* editor = openAndType(*w.grid, 2, 1, Open::DoubleClick, typed);
    QVERIFY(editor);
    for (const int key : keys)
        QTest::keyClick(editor, Qt::Key(key));
    if (wheelNotches != 0) {
        const QPointF centre = QRectF(editor->rect()).center();
        // One notch is 120 in Qt's angle delta units, so wheelNotches counts notches and its sign
        // gives the direction.
        QWheelEvent wheel(centre, editor->mapToGlobal(centre), {}, QPoint(0, wheelNotches * 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor, &wheel);
    }
    // The keys and the wheel stay in the cell: its editor is still open.
    QCOMPARE(w.grid->indexWidget(w.grid->model()->index(2, 1)), editor);
    leave(w, *editor, Leave::Return);
    QCOMPARE(w.grid->cellText(2, 1), expected);
}

QTEST_MAIN(TimeEditorTest)
#include "tst_time_editor.moc"
