/*
 * Covers the unlock, edit and save cycle of the day grids. Unlocking makes all seven grids
 * editable, edits ring from memory before they are saved, and saving rewrites each day file in
 * DayTable order in a comma-separated form, stopping at the first file that cannot be written and
 * leaving the window locked. Expected file bytes are built from a snapshot taken before the
 * change: readTimetables takes the snapshot, and rewritten lays it out again with the edits
 * applied. Each test makes its own work folder and harness, so no state is shared between tests.
 */
#include "core/ErrorGuard.h"
#include "core/FileAccess.h"
#include "core/TextBuffer.h"
#include "core/WritePlace.h"
#include "grid/TimetableView.h"
#include "support/CellEditorDriver.h"
#include "support/Fixtures.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"
#include "timetable/DayTable.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <map>

using namespace tavren;
using namespace tavren::test;

namespace {

// 7 December 2026 is a Monday.
QDateTime mondayAt(int hour, int minute, int second = 0) {
    // Times are whole seconds, with no extra milliseconds.
    return QDateTime(QDate(2026, 12, 7), QTime(hour, minute, second));
}

// Line 0 of a timetable file in Windows-1254, the code page of the sample school's files:
// "  Giriş  Öğretmen  Çıkış    Zil-1    Zil-2    Zil-3" (Wednesday's with one more blank).
QByteArray titleBytes(const DayInfo& day) {
    QByteArray title("  Giri\xfe  \xd6\xf0retmen  \xc7\xfdk\xfd\xfe    Zil-1    Zil-2    Zil-3");
    if (day.tabIndex == 2)
        title += ' ';
    return title;
}

// Decodes the Windows-1254 bytes and splits them into lines. It reads both the expected and the
// saved files.
QStringList linesOf(const QByteArray& bytes) {
    return splitLines(decodeText(bytes));
}

// A cell edited in a day's grid: (row, column) -> the new text.
using Edits = std::map<std::pair<int, int>, QString>;

// The file a save writes from a sample-school file of 18 complete lines: the same bell times
// (or the edited ones) separated by ",", then the sound names as they were, CR LF line ends,
// in Windows-1254 without a byte-order mark.
QByteArray rewritten(const DayInfo& day, const QByteArray& original, const Edits& edits = {}) {
    const QStringList lines = linesOf(original);
    QByteArray out =
        titleBytes(day) + "\r\n" + "-------- -------- -------- -------- -------- --------\r\n";
    for (int row = 0; row < 16; ++row) {
        // lines.at asserts when the original has fewer than 18 lines.
        const QString& line = lines.at(row + 2);
        QStringList fields;
        for (int column = 0; column < 3; ++column) {
            const auto edit = edits.find({row, column});
            fields.append(edit != edits.end() ? edit->second : line.mid(column * 9, 8));
        }
        fields.append(line.mid(27));
        out += fields.join(QLatin1Char(',')).toLatin1() + "\r\n";
    }
    return out;
}

// The sample school's seven timetable files as they are on disk now, in DayTable order.
std::array<QByteArray, 7> readTimetables(const WorkDir& dir) {
    // Indexed by tabIndex. std::array::at throws for an index outside 0 to 6.
    std::array<QByteArray, 7> files;
    for (const DayInfo& day : dayTable())
        files.at(static_cast<std::size_t>(day.tabIndex)) = dir.read(day.timetablePath);
    return files;
}

const DayInfo& monday() {
    return dayTable()[0];
}

} // namespace

// Each slot builds its own WorkDir and WindowHarness, so there is no init or cleanup.
class WindowEditingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unlockOnlyChangesTheState();
    void editedBellRingsBeforeSaving();
    void singleClickAfterUnlockingEditsTheClickedCell();
    void naturallyTypedTimeRingsAtThatTime();
    void savedEditReachesTheDayFile();
    void saveWhileLockedRewritesAllSeven();
    void highlightingResumesAfterSave();
    void editorStillOpenWhenLockedIsDiscarded();
    void failedSaveStopsAtThatDayAndKeepsTheEdits();
    void failedSaveJoinsTheOpenBoxAtOnce();
    void saveRefusesADayFileLinkedOutOfTheFolder();
    void dayNeverLoadedIsNotSaved_data();
    void dayNeverLoadedIsNotSaved();
};

void WindowEditingTest::unlockOnlyChangesTheState() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(mondayAt(8, 0));
    MainWindow& form = harness.start();
    const auto before = readTimetables(dir);
    const int tab = child<QTabWidget>(form, "dayTabs")->currentIndex();

    // A second click leaves the window unlocked, so the button does not toggle. The tab, the files
    // and the error list stay as they were.
    QTest::mouseClick(child<QPushButton>(form, "unlockButton"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(form, "unlockButton"), Qt::LeftButton);

    QVERIFY(form.unlocked());
    for (const DayInfo& day : dayTable())
        QVERIFY2(dayView(form, day)->editingEnabled(), qPrintable(day.dayName));
    QCOMPARE(child<QTabWidget>(form, "dayTabs")->currentIndex(), tab);
    QCOMPARE(readTimetables(dir), before);
    QCOMPARE(harness.errors.shown, QStringList());
}

void WindowEditingTest::editedBellRingsBeforeSaving() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(mondayAt(8, 0));
    MainWindow& form = harness.start();
    QVERIFY(harness.showActive());
    const QByteArray before = dir.read(monday().timetablePath);

    // Period 1's entry bell is 08:20:00 with "mars.mp3" in the Monday file; move it to 08:01:00.
    QTest::mouseClick(child<QPushButton>(form, "unlockButton"), Qt::LeftButton);
    // Row 0, column 0 is period 1's entry. Typed digits 080100 show as 08:01:00, and a click on
    // another cell commits them.
    QWidget* editor = openEditorByDoubleClick(*dayView(form, 0), 0, 0);
    QVERIFY(editor);
    typeDigits(*editor, QStringLiteral("080100"));
    TimetableView& today = *dayView(form, 0);
    QTest::mouseClick(today.viewport(), Qt::LeftButton, {},
                      today.visualRect(today.model()->index(5, 1)).center());
    QCOMPARE(dayView(form, 0)->cellText(0, 0), QStringLiteral("08:01:00"));

    // The moved bell rings at 08:01:00 with the sound name of its row, while the Monday file keeps
    // its old bytes.
    harness.tickAt(mondayAt(8, 0, 59));
    QCOMPARE(harness.sound.played, QStringList());
    harness.tickAt(mondayAt(8, 1, 0));
    QCOMPARE(harness.sound.played, QStringList{QStringLiteral("mars.mp3")});
    QCOMPARE(dir.read(monday().timetablePath), before);
    QCOMPARE(harness.errors.shown, QStringList());
}

void WindowEditingTest::singleClickAfterUnlockingEditsTheClickedCell() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(mondayAt(10, 10));
    MainWindow& form = harness.start();
    QVERIFY(harness.showActive());
    TimetableView& today = *dayView(form, 0);

    // Period 5's exit bell (12:20:00) is picked with one click after unlocking, then typed over.
    QTest::mouseClick(child<QPushButton>(form, "unlockButton"), Qt::LeftButton);
    // Waits up to 2 s for the grid to switch to single-cell selection before clicking.
    QVERIFY(QTest::qWaitFor([&] { return today.singleCellSelection(); }, 2000));
    QTest::mouseClick(today.viewport(), Qt::LeftButton, {},
                      today.visualRect(today.model()->index(4, 2)).center());
    QTest::qWait(50);
    // One click makes the exit cell of row 4 current, F2 opens its editor, and its entry cell
    // (11:40:00) is left unchanged.
    QCOMPARE(today.currentIndex(), today.model()->index(4, 2));
    QTest::keyClick(&today, Qt::Key_F2);
    QWidget* editor = today.indexWidget(today.currentIndex());
    QVERIFY(editor);
    typeDigits(*editor, QStringLiteral("122500"));
    QTest::mouseClick(today.viewport(), Qt::LeftButton, {},
                      today.visualRect(today.model()->index(9, 1)).center());

    QCOMPARE(today.cellText(4, 2), QStringLiteral("12:25:00"));
    QCOMPARE(today.cellText(4, 0), QStringLiteral("11:40:00"));
}

void WindowEditingTest::naturallyTypedTimeRingsAtThatTime() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(mondayAt(8, 0));
    MainWindow& form = harness.start();
    QVERIFY(harness.showActive());
    TimetableView& today = *dayView(form, 0);

    // Period 1's entry bell (08:20:00, "mars.mp3") is typed over as people write a time: the
    // editor is opened by the first key on the focused cell and the entry ends with Enter.
    QTest::mouseClick(child<QPushButton>(form, "unlockButton"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return today.singleCellSelection(); }, 2000));
    // Open::Typing opens the editor with the first typed key. "8:01:30" is stored padded as
    // 08:01:30.
    QWidget* editor = openAndType(today, 0, 0, Open::Typing, QStringLiteral("8:01:30"));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(today.cellText(0, 0), QStringLiteral("08:01:30"));

    harness.tickAt(mondayAt(8, 1, 29));
    QCOMPARE(harness.sound.played, QStringList());
    harness.tickAt(mondayAt(8, 1, 30));
    QCOMPARE(harness.sound.played, QStringList{QStringLiteral("mars.mp3")});
}

void WindowEditingTest::savedEditReachesTheDayFile() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(mondayAt(10, 10));
    MainWindow& form = harness.start();
    QVERIFY(harness.showActive());
    const auto before = readTimetables(dir);

    // Period 3 on Monday: 10:00:00 10:02:00 10:40:00; the exit bell becomes 10:45:00. The entry
    // is left by clicking "Ayarları Kaydet" itself.
    QTest::mouseClick(child<QPushButton>(form, "unlockButton"), Qt::LeftButton);
    // Row 2, column 2 is period 3's exit bell. Clicking save commits the open editor before
    // writing.
    QWidget* editor = openEditorByDoubleClick(*dayView(form, 0), 2, 2);
    QVERIFY(editor);
    typeDigits(*editor, QStringLiteral("104500"));
    QTest::mouseClick(child<QPushButton>(form, "saveButton"), Qt::LeftButton);

    QCOMPARE(harness.errors.shown, QStringList());
    QVERIFY(!form.unlocked());
    QCOMPARE(dayView(form, 0)->cellText(2, 2), QStringLiteral("10:45:00"));
    QCOMPARE(linesOf(dir.read(monday().timetablePath)).at(4),
             QStringLiteral("10:00:00,10:02:00,10:45:00,zil1.mp3 zil2.mp3 zil3.mp3"));
    for (const DayInfo& day : dayTable()) {
        const auto i = static_cast<std::size_t>(day.tabIndex);
        const Edits edits =
            day.tabIndex == 0 ? Edits{{{2, 2}, QStringLiteral("10:45:00")}} : Edits{};
        // Every day is rewritten, not just Monday, and every grid is locked again.
        QCOMPARE(dir.read(day.timetablePath), rewritten(day, before.at(i), edits));
        QVERIFY2(!dayView(form, day)->editingEnabled(), qPrintable(day.dayName));
    }
}

void WindowEditingTest::saveWhileLockedRewritesAllSeven() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(mondayAt(10, 10));
    MainWindow& form = harness.start();
    const auto before = readTimetables(dir);

    // Even with no edits, a save rewrites all seven files into the comma form.
    QTest::mouseClick(child<QPushButton>(form, "saveButton"), Qt::LeftButton);

    QCOMPARE(harness.errors.shown, QStringList());
    for (const DayInfo& day : dayTable()) {
        const auto i = static_cast<std::size_t>(day.tabIndex);
        QCOMPARE(dir.read(day.timetablePath), rewritten(day, before.at(i)));
    }
}

void WindowEditingTest::highlightingResumesAfterSave() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(mondayAt(10, 10));
    MainWindow& form = harness.start();
    QVERIFY(harness.showActive());
    TimetableView& today = *dayView(form, 0);
    harness.tickAt(mondayAt(10, 10));

    QTest::mouseClick(child<QPushButton>(form, "unlockButton"), Qt::LeftButton);
    today.viewport()->repaint();
    QVERIFY(today.singleCellSelection());
    CellStyle unlocked;
    // While unlocked, drawCell leaves the running row without a background.
    form.drawCell(dayTable()[0], 2, 0, unlocked);
    QVERIFY(!unlocked.background.isValid());

    QTest::mouseClick(child<QPushButton>(form, "saveButton"), Qt::LeftButton);
    harness.tickAt(mondayAt(10, 10, 1));
    today.viewport()->repaint();
    QVERIFY(!today.singleCellSelection());
    // Period 3 (10:00:00 to 10:40:00) is running again: red, and the countdown goes on.
    CellStyle locked;
    form.drawCell(dayTable()[0], 2, 0, locked);
    // The same colour as Qt::red, given as components.
    QCOMPARE(locked.background, QColor(0xFF, 0, 0));
    QCOMPARE(child<QLabel>(form, "countdownLabel")->text(), QStringLiteral("00:29:58"));
}

void WindowEditingTest::editorStillOpenWhenLockedIsDiscarded() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(mondayAt(10, 10));
    MainWindow& form = harness.start();
    QVERIFY(harness.showActive());

    QTest::mouseClick(child<QPushButton>(form, "unlockButton"), Qt::LeftButton);
    QWidget* editor = openEditorByDoubleClick(*dayView(form, 0), 2, 2);
    QVERIFY(editor);
    typeDigits(*editor, QStringLiteral("104500"));
    // The save runs while the editor still has the focus: nothing was left, nothing commits.
    harness.form().guard().run([&form] { form.saveTimetables(); });

    QCOMPARE(dayView(form, 0)->cellText(2, 2), QStringLiteral("10:40:00"));
    QVERIFY(!dayView(form, 0)->indexWidget(dayView(form, 0)->model()->index(2, 2)));
    // 26 characters are the three 8-character times and the two commas between them.
    QCOMPARE(linesOf(dir.read(monday().timetablePath)).at(4).left(26),
             QStringLiteral("10:00:00,10:02:00,10:40:00"));
}

void WindowEditingTest::failedSaveStopsAtThatDayAndKeepsTheEdits() {
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(mondayAt(8, 0));
    MainWindow& form = harness.start();
    const auto before = readTimetables(dir);
    QTest::mouseClick(child<QPushButton>(form, "unlockButton"), Qt::LeftButton);
    // One set of edits per day in tabIndex order: Monday, Wednesday and Sunday each get one.
    const std::array<Edits, 7> edits = {{
        {{{0, 0}, QStringLiteral("07:00:00")}},
        {},
        {{{1, 1}, QStringLiteral("09:13:00")}},
        {},
        {},
        {},
        {{{15, 2}, QStringLiteral("18:00:00")}},
    }};
    for (const DayInfo& day : dayTable()) {
        for (const auto& [cell, text] : edits.at(static_cast<std::size_t>(day.tabIndex)))
            dayView(form, day)->setCellText(cell.first, cell.second, text);
    }
    const QString wednesday = dayTable()[2].timetablePath;
    dir.setReadOnly(wednesday, true);

    // Monday and Tuesday (tabIndex below 2) are written with their edits. The save stops at the
    // read-only Wednesday, so Wednesday to Sunday keep their old bytes, but the window still
    // locks.
    QTest::mouseClick(child<QPushButton>(form, "saveButton"), Qt::LeftButton);

    QCOMPARE(harness.errors.shown.size(), 1);
    QVERIFY2(harness.errors.shown.first().startsWith(QStringLiteral("Cannot create file \"") +
                                                     dir.file(wednesday) + QStringLiteral("\".")),
             qPrintable(harness.errors.shown.first()));
    QVERIFY(!form.unlocked());
    for (const DayInfo& day : dayTable()) {
        const auto i = static_cast<std::size_t>(day.tabIndex);
        const QByteArray expected =
            day.tabIndex < 2 ? rewritten(day, before.at(i), edits.at(i)) : before.at(i);
        QCOMPARE(dir.read(day.timetablePath), expected);
        QVERIFY2(!dayView(form, day)->editingEnabled(), qPrintable(day.dayName));
        // The edits of unsaved days stay in the grids, so a later save can still write them.
        for (const auto& [cell, text] : edits.at(i))
            QCOMPARE(dayView(form, day)->cellText(cell.first, cell.second), text);
    }

    dir.setReadOnly(wednesday, false);
    harness.errors.shown.clear();
    // Once Wednesday is writable again, a second save writes all seven files with their edits.
    QTest::mouseClick(child<QPushButton>(form, "saveButton"), Qt::LeftButton);

    QCOMPARE(harness.errors.shown, QStringList());
    for (const DayInfo& day : dayTable()) {
        const auto i = static_cast<std::size_t>(day.tabIndex);
        QCOMPARE(dir.read(day.timetablePath), rewritten(day, before.at(i), edits.at(i)));
    }
}

void WindowEditingTest::failedSaveJoinsTheOpenBoxAtOnce() {
    // The box of a failing bell is still open when the staff save: the save's failure is in
    // that box before the click's handler returns, never in a second box or held back.
    WorkDir dir;
    dir.copySampleSchool();
    WindowHarness harness(mondayAt(8, 19, 59));
    MainWindow& form = harness.start();
    // Every sample sound fails, so the 08:20:00 bell opens an error box.
    harness.sound.failing = {QStringLiteral("mars.mp3"), QStringLiteral("zil1.mp3"),
                             QStringLiteral("zil2.mp3"), QStringLiteral("zil3.mp3")};
    const QString wednesday = dayTable()[2].timetablePath;
    dir.setReadOnly(wednesday, true);
    QStringList seenWhenTheClickReturned;
    int opened = 0;
    // Runs inside the first box and clicks save there; the counter ignores any later calls.
    // harness.errors.updated is read right after the click's handler returns.
    harness.errors.onShow = [&](const QString&) {
        if (++opened > 1)
            return;
        QTest::mouseClick(child<QPushButton>(form, "saveButton"), Qt::LeftButton);
        seenWhenTheClickReturned = harness.errors.updated;
    };

    harness.tickAt(mondayAt(8, 20));

    QCOMPARE(harness.errors.shown.size(), 1);
    QCOMPARE(seenWhenTheClickReturned.size(), 1);
    const QString saveFailure =
        QStringLiteral("Cannot create file \"") + dir.file(wednesday) + QStringLiteral("\".");
    // The open box's text must begin with the bell error, a newline, and then the save failure.
    QVERIFY2(seenWhenTheClickReturned.first().startsWith(harness.errors.shown.first() +
                                                         QLatin1Char('\n') + saveFailure),
             qPrintable(seenWhenTheClickReturned.first()));
    dir.setReadOnly(wednesday, false);
}

void WindowEditingTest::saveRefusesADayFileLinkedOutOfTheFolder() {
    // Monday's file is a link to a file outside the school folder: it is read as before, but
    // "Ayarları Kaydet" writes nothing there and stops at Monday with the usual message.
    WorkDir dir;
    dir.copySampleSchool();
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("belge.txt"));
    const QString monday = dayTable()[0].timetablePath;
    const QByteArray mondayBytes = dir.read(monday);
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(mondayBytes) == mondayBytes.size());
    file.close();
    dir.remove(monday);
    // Monday's path becomes a symbolic link to the copy outside the school folder.
    QVERIFY(QFile::link(target, dir.file(monday)));
    const auto before = readTimetables(dir);
    WindowHarness harness(mondayAt(8, 0));
    MainWindow& form = harness.start();
    // QTest::ignoreMessage expects this exact warning, and the test fails if it is not logged.
    const QString failure = withFullStop(cannotCreateMessage(monday, outsideSchoolFolderReason()));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(failure));

    QTest::mouseClick(child<QPushButton>(form, "saveButton"), Qt::LeftButton);

    QCOMPARE(harness.errors.shown, QStringList{failure});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), mondayBytes);
    // The save leaves the link, its target's bytes and every other file untouched.
    QCOMPARE(QFileInfo(dir.file(monday)).symLinkTarget(), target);
    QCOMPARE(readTimetables(dir), before);
}

void WindowEditingTest::dayNeverLoadedIsNotSaved_data() {
    // missingDays are tab indices whose files are removed before start-up. failingDay is a tab
    // index made read-only before saving, or -1 for none. failure is the expected start of the
    // single error.
    QTest::addColumn<QList<int>>("missingDays");
    QTest::addColumn<int>("failingDay");
    QTest::addColumn<QString>("failure");
    QTest::newRow("Monday") << QList<int>{0} << -1
                            << QStringLiteral("Pazartesi zil çizelgesi program açılırken "
                                              "okunamadığı için kaydedilmedi.");
    QTest::newRow("Monday and Sunday")
        << QList<int>{0, 6} << -1
        << QStringLiteral("Pazartesi ve Pazar zil çizelgeleri program açılırken okunamadığı için "
                          "kaydedilmedi.");
    QTest::newRow("Monday, and Wednesday cannot be written")
        << QList<int>{0} << 2 << QStringLiteral("Cannot create file");
}

void WindowEditingTest::dayNeverLoadedIsNotSaved() {
    // A day whose file was missing at start-up has no bell times: saving makes no file of it,
    // saves the other days and then names the days left out. A loaded day that cannot be
    // written still stops the save there.
    QFETCH(QList<int>, missingDays);
    QFETCH(int, failingDay);
    QFETCH(QString, failure);
    WorkDir dir;
    dir.copySampleSchool();
    const auto before = readTimetables(dir);
    for (int day : missingDays)
        dir.remove(dayTable().at(static_cast<std::size_t>(day)).timetablePath);
    WindowHarness harness(mondayAt(8, 0));
    // Start-up logs one cannot-open warning (ENOENT) per missing file, and each is expected here.
    for (int day : missingDays)
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(withFullStop(cannotOpenMessage(
                dayTable().at(static_cast<std::size_t>(day)).timetablePath, ENOENT))));
    MainWindow& form = harness.start();
    // Start-up errors are cleared, so only the save's error is counted.
    harness.errors.shown.clear();
    QTest::mouseClick(child<QPushButton>(form, "unlockButton"), Qt::LeftButton);
    // Tuesday is always loaded and edited, so its rewritten file proves the save went past the
    // missing Monday.
    dayView(form, 1)->setCellText(0, 0, QStringLiteral("07:00:00"));
    if (failingDay >= 0)
        dir.setReadOnly(dayTable().at(static_cast<std::size_t>(failingDay)).timetablePath, true);

    // The regular expression is anchored, so the logged warning must start with failure.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1Char('^') + failure));
    QTest::mouseClick(child<QPushButton>(form, "saveButton"), Qt::LeftButton);

    QCOMPARE(harness.errors.shown.size(), 1);
    QVERIFY2(harness.errors.shown.first().startsWith(failure),
             qPrintable(harness.errors.shown.first()));
    QVERIFY(!form.unlocked());
    for (const DayInfo& day : dayTable()) {
        const auto i = static_cast<std::size_t>(day.tabIndex);
        if (missingDays.contains(day.tabIndex)) {
            QVERIFY2(!QFile::exists(dir.file(day.timetablePath)), qPrintable(day.dayName));
            continue;
        }
        // Days before the failing day are written. With no failing day, every loaded day is
        // written.
        const bool saved = failingDay < 0 || day.tabIndex < failingDay;
        const Edits edits =
            day.tabIndex == 1 ? Edits{{{0, 0}, QStringLiteral("07:00:00")}} : Edits{};
        QCOMPARE(dir.read(day.timetablePath),
                 saved ? rewritten(day, before.at(i), edits) : before.at(i));
    }
    if (failingDay >= 0)
        dir.setReadOnly(dayTable().at(static_cast<std::size_t>(failingDay)).timetablePath, false);
}

QTEST_MAIN(WindowEditingTest)
#include "tst_window_editing.moc"
