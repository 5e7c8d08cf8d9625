/*
 * Qt Test cases that check what the main window does at start-up against a sample school folder
 * copied into a fresh work directory. Each case prepares the folder, sometimes removing or
 * rewriting files, then builds a WindowHarness with a fixed current time and calls start(). It
 * then inspects widgets found by object name, the error text the harness recorded as shown, and
 * the sounds played. Each warning that start-up is expected to log is registered with
 * QTest::ignoreMessage before start(), so the test also fails if that warning never appears.
 */
#include "bells/SecondTimer.h"
#include "core/FileAccess.h"
#include "grid/TimetableView.h"
#include "support/BellLogRecorder.h"
#include "support/Fixtures.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableFile.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <tuple>

using namespace tavren;
using namespace tavren::test;

// Each slot ending in _data supplies rows to the slot of the same name without the suffix, and
// QtTest runs that slot once per row.
class WindowStartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsOnEachWeekday_data();
    void startsOnEachWeekday();
    void missingTimetableLeavesTheOtherDaysLoaded();
    void startUpErrorIsShownAfterEverythingLoaded();
    void startUpFailuresShareOneBox_data();
    void startUpFailuresShareOneBox();
    void nonTimeCellsAreReportedOnce();
    void dayFileWithoutPeriodLinesIsReported_data();
    void dayFileWithoutPeriodLinesIsReported();
    void longDayFileIsReadUpToItsBound();
    void engineStartsWithEverythingLoaded_data();
    void engineStartsWithEverythingLoaded();
    void staleTemporaryFilesGoAtStart();
    void caption();
};

// Each row pairs a time on a known weekday with the expected full day name and tab index, from
// Monday at 0 to Sunday at 6 as in dayTable. The times include midnight, the afternoon and one
// second before midnight, so the chosen day must not depend on the hour.
void WindowStartupTest::startsOnEachWeekday_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("dayName");
    QTest::addColumn<int>("tab");
    QTest::newRow("Monday") << QDateTime(QDate(2026, 12, 7), QTime(7, 5, 9))
                            << QStringLiteral("Pazartesi") << 0;
    QTest::newRow("Tuesday") << QDateTime(QDate(2026, 12, 8), QTime(13, 0))
                             << QStringLiteral("Salı") << 1;
    QTest::newRow("Wednesday") << QDateTime(QDate(2026, 12, 9), QTime(0, 0))
                               << QStringLiteral("Çarşamba") << 2;
    QTest::newRow("Thursday") << QDateTime(QDate(2026, 12, 10), QTime(23, 59, 59))
                              << QStringLiteral("Perşembe") << 3;
    QTest::newRow("Friday") << QDateTime(QDate(2026, 12, 11), QTime(9, 0)) << QStringLiteral("Cuma")
                            << 4;
    QTest::newRow("Saturday") << QDateTime(QDate(2026, 12, 12), QTime(9, 0))
                              << QStringLiteral("Cumartesi") << 5;
    QTest::newRow("Sunday") << QDateTime(QDate(2026, 12, 13), QTime(9, 0))
                            << QStringLiteral("Pazar") << 6;
}

void WindowStartupTest::startsOnEachWeekday() {
    QFETCH(QDateTime, now);
    QFETCH(QString, dayName);
    QFETCH(int, tab);
    WorkDir school;
    school.copySampleSchool();
    // The harness is given the fixed time before start(), so the window picks its day and first
    // tick time from that value and not from the real clock.
    WindowHarness harness(now);
    MainWindow& form = harness.start();

    QCOMPARE(child<QLineEdit>(form, "dayBox")->text(), dayName);
    QCOMPARE(child<QTabWidget>(form, "dayTabs")->currentIndex(), tab);
    // The tick time is the clock formatted as HH:mm:ss, so the Monday row expects 07:05:09.
    QCOMPARE(form.tickTime(), now.time().toString(QStringLiteral("HH:mm:ss")));
    QVERIFY(harness.engine.secondTimer().isEnabled());
    QCOMPARE(form.frameGeometry().size(), QSize(990, 670));
    // In the sample school every day's table has 16 rows, and Monday's first cell is the 08:20:00
    // bell.
    for (const DayInfo& day : dayTable())
        QCOMPARE(dayView(form, day)->rowCount(), 16);
    QCOMPARE(dayView(form, 0)->cellText(0, 0), QStringLiteral("08:20:00"));
    QCOMPARE(harness.errors.shown, QStringList());
}

void WindowStartupTest::missingTimetableLeavesTheOtherDaysLoaded() {
    WorkDir school;
    school.copySampleSchool();
    // Wednesday's file is tab 2, so only that tab should come up empty.
    school.remove(QStringLiteral("txtler/carsamba.txt"));
    WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(8, 0)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open file")));
    MainWindow& form = harness.start();

    for (const DayInfo& day : dayTable())
        QCOMPARE(dayView(form, day)->rowCount(), day.tabIndex == 2 ? 0 : 16);
    // The expected text joins the full path with the C library's wording for ENOENT, so it follows
    // whatever the platform prints for a missing file.
    QCOMPARE(harness.errors.shown,
             QStringList{QStringLiteral("Cannot open file \"%1\". %2.")
                             .arg(school.file(QStringLiteral("txtler/carsamba.txt")),
                                  QString::fromLocal8Bit(std::strerror(ENOENT)))});
    // Sunday, loaded after Wednesday's failure, still has its first cell from the sample file.
    QCOMPARE(dayView(form, 6)->cellText(0, 0), QStringLiteral("00:00:00"));
}

void WindowStartupTest::startUpErrorIsShownAfterEverythingLoaded() {
    // On an unattended morning nobody answers the dialog: the bells must be loaded before it.
    WorkDir school;
    school.copySampleSchool();
    // With this one file gone, start-up has exactly one failure to report, and every day file is
    // still present.
    school.remove(QStringLiteral("yevm/7.rtf"));
    WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(7, 0)));
    int loadedDays = 0;
    int announcements = 0;
    // The callback runs at the moment the box is shown, so the counts it takes show what was
    // already loaded before the user could see the box.
    harness.errors.onShow = [&](const QString&) {
        for (const DayInfo& day : dayTable())
            loadedDays += dayView(harness.form(), day)->rowCount() == 16 ? 1 : 0;
        announcements = child<QListWidget>(harness.form(), "announcementList")->count();
    };
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open file")));
    harness.start();
    QCOMPARE(harness.errors.shown.size(), 1);
    // All 7 days at 16 rows and all 4 announcements mean loading finished before the box appeared.
    QCOMPARE(loadedDays, 7);
    QCOMPARE(announcements, 4);
}

// Losing 4 of the 7 day files marks the folder as no school folder, and losing 3 does not, so
// "most of the week" starts at four days.
void WindowStartupTest::startUpFailuresShareOneBox_data() {
    QTest::addColumn<bool>("sampleSchool");
    QTest::addColumn<int>("missingDays");
    QTest::addColumn<bool>("notASchool");
    QTest::newRow("empty folder") << false << 7 << true;
    QTest::newRow("four days missing") << true << 4 << true;
    QTest::newRow("three days missing") << true << 3 << false;
}

void WindowStartupTest::startUpFailuresShareOneBox() {
    // A wrong folder greets the user with one box: each failure on its own line as it reads
    // alone, in the order of the steps, and each logged as its own line; a folder that lacks
    // most of the week's files is named as no school folder, last.
    QFETCH(bool, sampleSchool);
    QFETCH(int, missingDays);
    QFETCH(bool, notASchool);
    WorkDir school;
    QStringList failures;
    if (sampleSchool) {
        school.copySampleSchool();
    } else {
        // An empty folder's first failure is this file, reported before any day file, in the order
        // start-up takes its steps.
        failures.append(cannotOpenMessage(QStringLiteral("yevm/7.rtf"), ENOENT));
    }
    for (const DayInfo& day : dayTable()) {
        // The missing days are the last ones in tab order: with missingDays 3, tabs 4, 5 and 6
        // (Friday to Sunday) are removed.
        if (day.tabIndex >= 7 - missingDays) {
            if (sampleSchool)
                school.remove(day.timetablePath);
            failures.append(cannotOpenMessage(day.timetablePath, ENOENT));
        }
    }
    // Only an empty folder adds these two failures, after the day files.
    if (!sampleSchool) {
        failures.append(QStringLiteral("The specified file was not found"));
        failures.append(cannotOpenMessage(QStringLiteral("renk1.txt"), ENOENT));
    }
    QStringList lines;
    // Each failure gets its full stop from withFullStop and is also expected once as its own
    // warning line.
    for (const QString& failure : failures) {
        lines.append(withFullStop(failure));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(lines.last()));
    }
    // The line naming the folder as no school folder comes last, after every failure line.
    if (notASchool) {
        lines.append(
            QStringLiteral("Programın başlatıldığı klasör bir okul klasörüne benzemiyor: ") +
            school.path());
        QTest::ignoreMessage(QtWarningMsg, qPrintable(lines.last()));
    }
    WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(7, 0)));
    MainWindow& form = harness.start();
    // All lines reach the user as a single shown string joined by newlines, not as several boxes.
    QCOMPARE(harness.errors.shown, QStringList{lines.join(QLatin1Char('\n'))});
    // The WindowActivate event stands in for the window's first activation after the box has
    // closed.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &activation);

    // The window's first activation, once the box is closed, shows no second one.
    QCOMPARE(harness.errors.shown, QStringList{lines.join(QLatin1Char('\n'))});
    // Nothing is updated in place either, so the first activation neither repeats nor changes the
    // report.
    QCOMPARE(harness.errors.updated, QStringList());
}

// None of these rows has a period line: one file is empty, one holds only heading and rule lines,
// and one holds headings followed by blank and space-only lines.
void WindowStartupTest::dayFileWithoutPeriodLinesIsReported_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("headings only")
        << QByteArray("  Giri\xFE  \xD6\xF0retmen  \xC7\xFDk\xFD\xFE    Zil-1    Zil-2    Zil-3\r\n"
                      "-------- -------- -------- -------- -------- --------\r\n");
    QTest::newRow("headings and blank lines")
        << QByteArray("  Giri\xFE\r\n--------\r\n\r\n   \r\n");
}

void WindowStartupTest::dayFileWithoutPeriodLinesIsReported() {
    // A Monday file that holds no period rings nothing all day: start-up says so, naming the
    // day, as it does for a missing file.
    QFETCH(QByteArray, bytes);
    WorkDir school;
    school.copySampleSchool();
    // Only Monday's file is overwritten, and the harness starts on a Monday.
    school.write(QStringLiteral("txtler/pazartesi.txt"), bytes);
    // The message names the day and the file's full path, in the same way a missing file is
    // reported.
    const QString message = QStringLiteral("Pazartesi zil çizelgesinde hiç ders satırı yok: \"%1\"")
                                .arg(school.file(QStringLiteral("txtler/pazartesi.txt")));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(8, 0)));
    harness.start();
    QCOMPARE(harness.errors.shown, QStringList{message});
    // 08:20 is when the sample Monday rings its first bell, so any sound played here would have
    // come from a file that had no periods.
    harness.tickAt(QDateTime(QDate(2026, 12, 7), QTime(8, 20)));
    QVERIFY(harness.sound.calls.isEmpty());
}

void WindowStartupTest::longDayFileIsReadUpToItsBound() {
    // Megabytes appended to a day file are not read: start-up says the file was cut, and the
    // bells of its lines ring as before.
    WorkDir school;
    school.copySampleSchool();
    const QString monday = QStringLiteral("txtler/pazartesi.txt");
    // Four MiB of 'x' are appended after the file's original contents, which stay whole at the
    // front.
    school.write(monday, school.read(monday) + QByteArray(4 * 1024 * 1024, 'x'));
    // The expected text is fileCutMessage for this file and kMaxDayFileBytes, plus the full stop
    // that start-up adds.
    const QString message = fileCutMessage(monday, kMaxDayFileBytes) + QLatin1Char('.');
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(8, 0)));
    harness.start();
    QCOMPARE(harness.errors.shown, QStringList{message});
    // The tick one second before the bell and the tick on it show that the bell plays once, on
    // time, from the part of the file that was read.
    harness.tickAt(QDateTime(QDate(2026, 12, 7), QTime(8, 19, 59)));
    harness.tickAt(QDateTime(QDate(2026, 12, 7), QTime(8, 20)));
    QCOMPARE(harness.sound.played, QStringList{QStringLiteral("mars.mp3")});
}

void WindowStartupTest::engineStartsWithEverythingLoaded_data() {
    QTest::addColumn<QByteArray>("holidays");
    QTest::addColumn<QStringList>("played");
    // A holiday line for another day leaves the test's Monday a school day, so its 08:20 bell
    // plays; a line for the test's own day makes that bell silent.
    QTest::newRow("school day") << QByteArray("25.12.2026 Yok\r\n")
                                << QStringList{QStringLiteral("mars.mp3")};
    QTest::newRow("holiday") << QByteArray("07.12.2026 Tatil\r\n") << QStringList();
}

void WindowStartupTest::engineStartsWithEverythingLoaded() {
    // The first tick the engine can make, at the moment it starts, already knows the day's
    // bells and the school's holidays.
    QFETCH(QByteArray, holidays);
    QFETCH(QStringList, played);
    WorkDir school;
    school.copySampleSchool();
    school.write(QStringLiteral("tatiller.txt"), holidays);
    // The clock starts exactly on Monday's first bell, so the engine's very first tick is already
    // due to ring.
    WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(8, 20)));
    const test::BellLogRecorder quiet;
    // tick() runs as soon as the engine starts; if day files or holidays were loaded later, that
    // tick would find no bells or no holidays, and one of the two rows would fail.
    harness.onEngineStart = [&harness] {
        harness.engine.tick();
    };
    harness.start();
    QCOMPARE(harness.sound.played, played);
}

void WindowStartupTest::nonTimeCellsAreReportedOnce() {
    // A Monday whose first period lost its leading zeros and a Wednesday with a damaged fourth
    // period load as they are; start-up names each day and period once.
    WorkDir school;
    school.copySampleSchool();
    // Each tuple holds a file, a line index after splitting on '\n', and that line's new contents:
    // Monday's first period without leading zeros, and Wednesday's fourth period as unreadable
    // bytes.
    for (const auto& [file, row, line] :
         {std::tuple{QStringLiteral("txtler/pazartesi.txt"), 2,
                     QByteArray("8:20:00 08:22:00 09:00:00 mars.mp3 zil2.mp3 zil3.mp3")},
          std::tuple{QStringLiteral("txtler/carsamba.txt"), 5,
                     QByteArray("\x01\xFF\x10\x7F\xA5\x03zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz")}}) {
        QList<QByteArray> lines = school.read(file).split('\n');
        // Splitting on '\n' leaves a '\r' at the end of each line, so one is added back to keep
        // the CRLF ending of the neighbouring lines.
        lines[row] = line + '\r';
        school.write(file, lines.join('\n'));
    }
    WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(8, 0)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Pazartesi zil")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Çarşamba zil")));
    MainWindow& form = harness.start();

    // Both faults arrive in one box, Monday first, each line naming the period as counted from 1.
    QCOMPARE(
        harness.errors.shown,
        QStringList{QStringLiteral("Pazartesi zil çizelgesinde saat olmayan hücre var: 1. ders.\n"
                                   "Çarşamba zil çizelgesinde saat olmayan hücre var: 4. ders.")});
    // The faulty lines do not stop loading: both days still have their 16 rows.
    for (const DayInfo& day : dayTable())
        QCOMPARE(dayView(form, day)->rowCount(), 16);
    // The bad cell is shown as read, trailing space included, without any correction, while the
    // next row stays as it was.
    QCOMPARE(dayView(form, 0)->cellText(0, 0), QStringLiteral("8:20:00 "));
    QCOMPARE(dayView(form, 0)->cellText(1, 0), QStringLiteral("09:10:00"));
    QCOMPARE(child<QListWidget>(form, "announcementList")->count(), 4);
    // A later tick does not report the faulty cells again, so the box count stays at one.
    harness.tickAt(QDateTime(QDate(2026, 12, 7), QTime(8, 0, 1)));
    QCOMPARE(harness.errors.shown.size(), 1);
}

// What a save cut short left in the school folder and in txtler/ is removed at start. (A start
// that gives way to a running instance, whose save may be making those files right now, never
// gets this far: the program refuses it before the school or its window is made.)
void WindowStartupTest::staleTemporaryFilesGoAtStart() {
    WorkDir school;
    school.copySampleSchool();
    // The stale names follow the pattern of a dot, the real file name, a token and .tmp, one in
    // the folder root and one in txtler/.
    const QStringList stale{QStringLiteral(".renk1.txt.0a1b2c3.tmp"),
                            QStringLiteral("txtler/.pazartesi.txt.1z141z3.tmp")};
    for (const QString& name : stale)
        school.write(name, QByteArray());
    WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(8, 0)));
    harness.start();

    for (const QString& name : stale)
        QVERIFY(!QFile::exists(school.file(name)));
    // Only the temporary copy is deleted; the real day file next to it stays.
    QVERIFY(QFile::exists(school.file(QStringLiteral("txtler/pazartesi.txt"))));
}

void WindowStartupTest::caption() {
    WorkDir school;
    school.copySampleSchool();
    WindowHarness harness(QDateTime(QDate(2026, 12, 7), QTime(8, 0)));
    MainWindow& form = harness.start();
    // The title is compared as an exact string, double spaces included.
    QCOMPARE(form.windowTitle(), QStringLiteral("Merdis - Tavren Programı  Ver : 10.08.2013"));
}

// QTEST_MAIN supplies main() and the application object; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WindowStartupTest)
#include "tst_window_startup.moc"
