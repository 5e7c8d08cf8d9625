/*
 * Drives the main window through a harness with a fake clock, a recording sound player and a
 * recording error box, and checks which bells ring on each tick, what gets logged, and how the
 * time, date and day boxes, the day tabs, the countdown label and the grid colours follow the
 * clock. Each test starts the window at a chosen moment with startOn, then feeds it ticks with
 * tickAt. The harness collects played sounds and shown errors, and BellLogRecorder collects the
 * bell log lines. Before each test, init copies the sample school into a fresh work folder. Tests
 * that change a day file on disk rebuild it with timetable().
 */
#include "grid/TimetableView.h"
#include "support/BellLogRecorder.h"
#include "support/Fixtures.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"
#include "timetable/DayTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace tavren;
using namespace tavren::test;
using namespace Qt::StringLiterals;

namespace {

const QDate kMonday(2026, 12, 7);
const QDate kTuesday(2026, 12, 8);

// Parses an HH:mm:ss time on the given date and adds 5 ms, so every tick lands just after the
// whole second. For example, at(kMonday, "08:20:00") gives 08:20:00.005 on the Monday.
QDateTime at(const QDate& date, const char* time) {
    return QDateTime(
        date, QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss")).addMSecs(5));
}

// A Windows-1254 timetable file: the two heading lines, then the given period lines.
QByteArray timetable(const QStringList& periods) {
    // The two heading lines are fixed bytes. Only the period lines vary between tests.
    QByteArray bytes =
        "  Giri\xfe  \xd6\xf0retmen  \xc7\xfdk\xfd\xfe    Zil-1    Zil-2    Zil-3\r\n"
        "-------- -------- -------- -------- -------- --------\r\n";
    // Each period line goes through toLatin1, so any character outside Latin-1 is written as '?'.
    // All lines end in CR LF, like the sample files.
    for (const QString& line : periods)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

} // namespace

// Each private slot is one test. Qt Test calls init before each slot and cleanup after it.
class WindowBellsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void ringsTodaysBellWithItsFilesSound();
    void soundNameComesFromTheFileAtRinging();
    void soundNameFields_data();
    void soundNameFields();
    void midnightTickChangesOnlyTheTimeBox();
    void lateTickCatchesUpAndDoubledTickDoesNotRestart();
    void skippedSecondBeforeMidnightRingsOnItsOwnDay_data();
    void skippedSecondBeforeMidnightRingsOnItsOwnDay();
    void newDayRingsBeforeTheDayBoxFollows();
    void clockSetBackDoesNotRingABellAgain_data();
    void clockSetBackDoesNotRingABellAgain();
    void pauseAcrossBells_data();
    void pauseAcrossBells();
    void missedBellsWithoutTheirFile();
    void jumpOfDaysReportsTheLastDayOnly();
    void failedBellAbandonsTheRestOfTheTick();
    void overtakenBellIsNotPlayed();
    void missingFileAtRingingIsReported();
    void viewWithoutRowsRingsNothing();

    void dayBoxAndTabFollowTheDate();
    void typedDayBoxIsRewritten();
    void countdownLabelIsShownAgain();
    void todaysViewIsRefreshedUnlessBeingEdited();

    void drawsTodaysViewOnly();
    void unlockingSwitchesToSingleCellSelection();
    void currentRowShowsOverThePeriodColour();

private:
    // The work folder that holds a copy of the sample school. It is rebuilt for every test.
    std::unique_ptr<test::WorkDir> m_work;
    // Created by startOn, not by init, so each test can choose its own start moment and can change
    // files before the window reads them.
    std::unique_ptr<test::WindowHarness> m_harness;
    // Records every bell log line the window writes while it exists.
    std::unique_ptr<test::BellLogRecorder> m_log;

    // Replaces any earlier harness and returns the started window. viewOf and every tickAt call
    // need this to have run first.
    MainWindow& startOn(const QDateTime& when) {
        m_harness = std::make_unique<test::WindowHarness>(when);
        return m_harness->start();
    }
    // Index 0 is the Monday grid, whose log lines name Pazartesi, and index 1 is Tuesday's.
    // dayView's pointer is dereferenced without a check.
    TimetableView& viewOf(int tab) { return *dayView(m_harness->form(), dayTable()[tab]); }
};

void WindowBellsTest::init() {
    m_work = std::make_unique<test::WorkDir>();
    m_work->copySampleSchool();
    m_log = std::make_unique<test::BellLogRecorder>();
}

// The harness goes first, so the window is destroyed while the log recorder and the work folder
// still exist.
void WindowBellsTest::cleanup() {
    m_harness.reset();
    m_log.reset();
    m_work.reset();
}

// With the sample Monday file, period 1's entry bell is at 08:20:00 with mars.mp3. The tick a
// second before plays nothing, the tick on that second plays it once, and the following second
// does not play it again.
void WindowBellsTest::ringsTodaysBellWithItsFilesSound() {
    MainWindow& form = startOn(at(kMonday, "08:19:58"));
    m_harness->tickAt(at(kMonday, "08:19:59"));
    QVERIFY(m_harness->sound.played.isEmpty());
    QCOMPARE(form.tickTime(), QStringLiteral("08:19:59"));
    QCOMPARE(child<QLineEdit>(form, "timeBox")->text(), QStringLiteral("08:19:59"));
    QCOMPARE(child<QLineEdit>(form, "dateBox")->text(), QStringLiteral("07.12.2026"));

    m_harness->tickAt(at(kMonday, "08:20:00"));
    QCOMPARE(m_harness->sound.played, QStringList{u"mars.mp3"_s});
    QCOMPARE(form.tickTime(), QStringLiteral("08:20:00"));
    QCOMPARE(m_log->lines,
             QStringList{u"08:20:00 scheduled bell Pazartesi period 1 entry \"mars.mp3\""_s});

    m_harness->tickAt(at(kMonday, "08:20:01"));
    QCOMPARE(m_harness->sound.played.size(), 1);
    QVERIFY(m_harness->errors.shown.isEmpty());
}

// Row 1, column 2 is period 2's exit bell. The file is then rewritten so that this row's exit
// sound is yeni.mp3, and that new name is what plays.
void WindowBellsTest::soundNameComesFromTheFileAtRinging() {
    startOn(at(kMonday, "08:00:00"));
    // An edited time that was not saved rings at its new time, with the sound that the file
    // on disk holds for its row at that moment.
    viewOf(0).setCellText(1, 2, QStringLiteral("08:30:00"));
    m_work->write(QStringLiteral("txtler/pazartesi.txt"),
                  timetable({u"08:20:00 08:22:00 09:00:00 mars.mp3 zil2.mp3 zil3.mp3"_s,
                             u"09:10:00 09:12:00 09:50:00 zil1.mp3 zil2.mp3 yeni.mp3"_s}));
    m_harness->tickAt(at(kMonday, "08:30:00"));
    QCOMPARE(m_harness->sound.played, QStringList{u"yeni.mp3"_s});
    QCOMPARE(m_log->lines,
             QStringList{u"08:30:00 scheduled bell Pazartesi period 2 exit \"yeni.mp3\""_s});
}

// Each row gives one period line, all three bells at 10:00:00, and the sounds expected in entry,
// teacher, exit order. The rows show that the names are taken by position: a cut name stays cut,
// missing names give empty strings, and trailing blanks inside a field are kept. Commas work as
// separators as well as blanks.
void WindowBellsTest::soundNameFields_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("played");
    QTest::newRow("full line: entry, teacher, exit in that order")
        << "10:00:00,10:00:00,10:00:00,aaaa.mp3,bbbb.mp3,cccc.mp3"
        << QStringList{u"aaaa.mp3"_s, u"bbbb.mp3"_s, u"cccc.mp3"_s};
    QTest::newRow("line cut inside the exit name")
        << "10:00:00 10:00:00 10:00:00 aaaa.mp3 bbbb.mp3 cc"
        << QStringList{u"aaaa.mp3"_s, u"bbbb.mp3"_s, u"cc"_s};
    QTest::newRow("line ending before the names")
        << "10:00:00 10:00:00 10:00:00" << QStringList{u""_s, u""_s, u""_s};
    QTest::newRow("blanks are kept") << "10:00:00 10:00:00 10:00:00 a.mp3    b.mp3    c.mp3"
                                     << QStringList{u"a.mp3   "_s, u"b.mp3   "_s, u"c.mp3"_s};
}

void WindowBellsTest::soundNameFields() {
    QFETCH(QString, line);
    QFETCH(QStringList, played);
    // Written before startOn, so the window loads this single-period file at start-up.
    m_work->write(QStringLiteral("txtler/pazartesi.txt"), timetable({line}));
    startOn(at(kMonday, "09:59:59"));
    m_harness->tickAt(at(kMonday, "10:00:00"));
    QCOMPARE(m_harness->sound.played, played);
}

// A bell placed at 00:00:00 on Monday does not ring on either tick. On the tick that crosses
// midnight, tickTime moves but the date box still shows Sunday and the typed time box text is left
// alone. Both boxes catch up one second later.
void WindowBellsTest::midnightTickChangesOnlyTheTimeBox() {
    const QDate sunday(2026, 12, 13);
    MainWindow& form = startOn(at(sunday, "23:59:58"));
    viewOf(0).setCellText(0, 0, QStringLiteral("00:00:00"));
    m_harness->tickAt(at(sunday, "23:59:59"));
    child<QLineEdit>(form, "timeBox")->setText(QStringLiteral("x"));

    // kMonday.addDays(7) is the Monday right after this Sunday.
    m_harness->tickAt(at(kMonday.addDays(7), "00:00:00"));
    QCOMPARE(form.tickTime(), QStringLiteral("00:00:00"));
    QCOMPARE(child<QLineEdit>(form, "timeBox")->text(), QStringLiteral("x"));
    QCOMPARE(child<QLineEdit>(form, "dateBox")->text(), QStringLiteral("13.12.2026"));
    QVERIFY(m_harness->sound.played.isEmpty());

    m_harness->tickAt(at(kMonday.addDays(7), "00:00:01"));
    QCOMPARE(child<QLineEdit>(form, "timeBox")->text(), QStringLiteral("00:00:01"));
    QCOMPARE(child<QLineEdit>(form, "dateBox")->text(), QStringLiteral("14.12.2026"));
    QVERIFY(m_harness->sound.played.isEmpty());
}

// The tick after 08:19:58 arrives 2.4 s late. The skipped 08:20:00 bell still rings once, and it
// is logged at its scheduled time, not the tick's.
void WindowBellsTest::lateTickCatchesUpAndDoubledTickDoesNotRestart() {
    startOn(at(kMonday, "08:19:57"));
    m_harness->tickAt(at(kMonday, "08:19:58"));
    m_harness->tickAt(at(kMonday, "08:20:01").addMSecs(400));
    QCOMPARE(m_harness->sound.played, QStringList{u"mars.mp3"_s});
    QCOMPARE(m_log->lines,
             QStringList{u"08:20:00 scheduled bell Pazartesi period 1 entry \"mars.mp3\""_s});

    // Two ticks inside the same second, 08:22:00.005 and 08:22:00.905, ring the teacher bell
    // zil2.mp3 only once.
    m_harness->tickAt(at(kMonday, "08:22:00"));
    m_harness->tickAt(at(kMonday, "08:22:00").addMSecs(900));
    QCOMPARE(m_harness->sound.played,
             QStringList({QStringLiteral("mars.mp3"), QStringLiteral("zil2.mp3")}));
}

// Both Monday and Tuesday get a bell at 23:59:59. The late tick lands on Tuesday, yet the log
// names Pazartesi. When that tick falls exactly on 00:00:00, the time box keeps 23:59:57, as in
// the midnight test.
void WindowBellsTest::skippedSecondBeforeMidnightRingsOnItsOwnDay_data() {
    QTest::addColumn<QString>("lateTick");
    QTest::addColumn<QString>("timeBox");
    QTest::newRow("late tick at 00:00:01") << "00:00:01"
                                           << "00:00:01";
    QTest::newRow("late tick at 00:00:00") << "00:00:00"
                                           << "23:59:57";
}

void WindowBellsTest::skippedSecondBeforeMidnightRingsOnItsOwnDay() {
    QFETCH(QString, lateTick);
    QFETCH(QString, timeBox);
    MainWindow& form = startOn(at(kMonday, "23:59:56"));
    viewOf(0).setCellText(0, 0, QStringLiteral("23:59:59"));
    viewOf(1).setCellText(0, 0, QStringLiteral("23:59:59"));
    m_harness->tickAt(at(kMonday, "23:59:57"));
    m_harness->tickAt(at(kTuesday, qPrintable(lateTick)));
    QCOMPARE(m_harness->sound.played, QStringList{u"mars.mp3"_s});
    QCOMPARE(m_log->lines,
             QStringList{u"23:59:59 scheduled bell Pazartesi period 1 entry \"mars.mp3\""_s});
    QCOMPARE(child<QLineEdit>(form, "timeBox")->text(), timeBox);
}

// The tick jumps from Monday 08:19:59 to Tuesday 08:20:00. The sound played is Tuesday's zil1.mp3,
// while the day box still reads Pazartesi when play is called, so ringing runs before the day box
// is updated.
void WindowBellsTest::newDayRingsBeforeTheDayBoxFollows() {
    MainWindow& form = startOn(at(kMonday, "08:19:59"));
    QString dayBoxWhenRung;
    m_harness->sound.onPlay = [&](const QString&) {
        dayBoxWhenRung = child<QLineEdit>(form, "dayBox")->text();
    };
    m_harness->tickAt(at(kTuesday, "08:20:00"));
    QCOMPARE(dayBoxWhenRung, QStringLiteral("Pazartesi"));
    QCOMPARE(m_harness->sound.played, QStringList{u"zil1.mp3"_s});
}

// The 08:20:00 bell rings; one second later the clock is set back; then the ticks go on, one a
// second, up to 08:20:02.
void WindowBellsTest::clockSetBackDoesNotRingABellAgain_data() {
    // setBack is how many seconds the clock goes back, and rung is how many times mars.mp3 is
    // expected. Going back up to 9 minutes passes 08:20:00 again without ringing it; going back 11
    // minutes rings it a second time.
    QTest::addColumn<int>("setBack");
    QTest::addColumn<int>("rung");
    QTest::newRow("2 s") << 2 << 1;
    QTest::newRow("5 s") << 5 << 1;
    QTest::newRow("10 s") << 10 << 1;
    QTest::newRow("9 min") << 9 * 60 << 1;
    QTest::newRow("11 min: the clock was badly wrong") << 11 * 60 << 2;
}

void WindowBellsTest::clockSetBackDoesNotRingABellAgain() {
    QFETCH(int, setBack);
    QFETCH(int, rung);
    startOn(at(kMonday, "08:19:59"));
    m_harness->tickAt(at(kMonday, "08:20:00"));
    m_harness->tickAt(at(kMonday, "08:20:01"));
    // For example, setBack 5 starts at 08:19:56 and ticks once a second through 08:20:02, which is
    // seven ticks.
    for (QDateTime tick = at(kMonday, "08:20:01").addSecs(-setBack);
         tick <= at(kMonday, "08:20:02"); tick = tick.addSecs(1))
        m_harness->tickAt(tick);
    // QStringList(rung, ...) builds rung copies of the same name.
    QCOMPARE(m_harness->sound.played, QStringList(rung, u"mars.mp3"_s));
    QCOMPARE(m_log->lines.size(), rung);
    QVERIFY(m_harness->errors.shown.isEmpty());
}

// A tick at `from`, the next at `to`: up to a minute skipped rings late, more is missed.
void WindowBellsTest::pauseAcrossBells_data() {
    // played lists the sounds expected on the second tick, and log lists the exact log lines. A
    // missed bell's line gives the size of the jump: 08:19:30 to 08:20:31 is 61 s.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<QStringList>("log");
    const QString rung = u"08:20:00 scheduled bell Pazartesi period 1 entry \"mars.mp3\""_s;
    QTest::newRow("pause of 10 s") << "08:19:55"
                                   << "08:20:05" << QStringList{u"mars.mp3"_s} << QStringList{rung};
    QTest::newRow("clock forward 6 s")
        << "08:19:58"
        << "08:20:04" << QStringList{u"mars.mp3"_s} << QStringList{rung};
    QTest::newRow("pause of 60 s") << "08:19:30"
                                   << "08:20:30" << QStringList{u"mars.mp3"_s} << QStringList{rung};
    QTest::newRow("pause of 61 s")
        << "08:19:30"
        << "08:20:31" << QStringList{}
        << QStringList{
               u"08:20:00 missed bell Pazartesi period 1 entry \"mars.mp3\" (clock jumped 61 s)"_s};
    QTest::newRow("pause of 2 min")
        << "08:19:00"
        << "08:21:00" << QStringList{}
        << QStringList{
               u"08:20:00 missed bell Pazartesi period 1 entry \"mars.mp3\" (clock jumped 120 s)"_s};
    // The 3-minute gap misses the 08:20:00 bell. The 08:22:00 bell falls on the tick's own second,
    // so it rings normally and is logged as scheduled.
    QTest::newRow("pause of 3 min across two bells, the tick's own second rings")
        << "08:19:00"
        << "08:22:00" << QStringList{u"zil2.mp3"_s}
        << QStringList{
               u"08:20:00 missed bell Pazartesi period 1 entry \"mars.mp3\" (clock jumped 180 s)"_s,
               u"08:22:00 scheduled bell Pazartesi period 1 teacher \"zil2.mp3\""_s};
}

void WindowBellsTest::pauseAcrossBells() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, played);
    QFETCH(QStringList, log);
    // Starts before every from time, so the first tick only sets the reference second and rings
    // nothing.
    startOn(at(kMonday, "08:18:00"));
    m_harness->tickAt(at(kMonday, qPrintable(from)));
    m_harness->tickAt(at(kMonday, qPrintable(to)));
    QCOMPARE(m_harness->sound.played, played);
    QCOMPARE(m_log->lines, log);
    QVERIFY(m_harness->errors.shown.isEmpty());
}

// The Monday file is removed after the first tick. Both skipped bells are then logged as missed
// without sound names. Only one "Cannot open file" error is shown for the two bells, and nothing
// is played.
void WindowBellsTest::missedBellsWithoutTheirFile() {
    startOn(at(kMonday, "08:19:00"));
    m_harness->tickAt(at(kMonday, "08:19:00"));
    m_work->remove(QStringLiteral("txtler/pazartesi.txt"));
    m_harness->tickAt(at(kMonday, "08:23:00"));
    QVERIFY(m_harness->sound.calls.isEmpty());
    QCOMPARE(
        m_log->lines,
        QStringList({u"08:20:00 missed bell Pazartesi period 1 entry (clock jumped 240 s)"_s,
                     u"08:22:00 missed bell Pazartesi period 1 teacher (clock jumped 240 s)"_s}));
    QCOMPARE(m_harness->errors.shown.size(), 1);
    QVERIFY2(m_harness->errors.shown.first().startsWith(QStringLiteral("Cannot open file \"")),
             qPrintable(m_harness->errors.shown.first()));
}

// The gap is 3 × 86400 + 61 = 259261 s. Monday's own 08:20:00 bell, though skipped, is not logged:
// only the bells in the day before the new tick are.
void WindowBellsTest::jumpOfDaysReportsTheLastDayOnly() {
    startOn(at(kMonday, "08:19:59"));
    m_harness->tickAt(at(kMonday, "08:19:59"));
    m_harness->tickAt(at(kMonday.addDays(3), "08:21:00"));
    QVERIFY(m_harness->sound.calls.isEmpty());
    // Wednesday from 08:21:00 on: 23 bells; Thursday up to 08:20:59: one.
    QCOMPARE(m_log->lines.size(), 24);
    QCOMPARE(m_log->lines.filter(u" missed bell "_s).size(), 24);
    QCOMPARE(m_log->lines.first(), u"08:22:00 missed bell Çarşamba period 1 teacher \"zil2.mp3\" "
                                   u"(clock jumped 259261 s)"_s);
    QCOMPARE(m_log->lines.last(), u"08:20:00 missed bell Perşembe period 1 entry \"zil1.mp3\" "
                                  u"(clock jumped 259261 s)"_s);
}

// Period 1's teacher bell and period 2's entry bell are moved to 08:20:00, so three bells fall in
// one second. zil2.mp3 fails, so period 2's bell is never tried, only the first success is logged,
// and the next tick does not retry.
void WindowBellsTest::failedBellAbandonsTheRestOfTheTick() {
    startOn(at(kMonday, "08:19:59"));
    viewOf(0).setCellText(0, 1, QStringLiteral("08:20:00"));
    viewOf(0).setCellText(1, 0, QStringLiteral("08:20:00"));
    m_harness->sound.failing.insert(QStringLiteral("zil2.mp3"));
    m_harness->tickAt(at(kMonday, "08:20:00"));
    QCOMPARE(m_harness->sound.calls,
             QStringList({QStringLiteral("play:mars.mp3"), QStringLiteral("play:zil2.mp3")}));
    QCOMPARE(m_harness->errors.shown,
             QStringList{u"Pazartesi 1. ders öğretmen zili çalınamadı: \"zil2.mp3\": "
                         u"cannot open zil2.mp3."_s});
    QCOMPARE(m_log->lines.size(), 1);

    m_harness->tickAt(at(kMonday, "08:20:01"));
    QCOMPARE(m_harness->sound.calls.size(), 2);
    QCOMPARE(m_harness->errors.shown.size(), 1);
}

// The tick jumps from 08:19:59 to 08:20:01, where period 2's entry now rings. The skipped 08:20:00
// bell is logged as overtaken and never reaches the player, so its failing sound causes no error.
void WindowBellsTest::overtakenBellIsNotPlayed() {
    startOn(at(kMonday, "08:19:58"));
    m_harness->tickAt(at(kMonday, "08:19:59"));
    viewOf(0).setCellText(1, 0, QStringLiteral("08:20:01"));
    m_harness->sound.failing.insert(QStringLiteral("mars.mp3"));
    m_harness->tickAt(at(kMonday, "08:20:01"));
    // The bell of 08:20:00 would have been cut off by that of 08:20:01 at once: it is not
    // played, so its broken sound is not reported either.
    QCOMPARE(m_harness->sound.calls, QStringList{QStringLiteral("play:zil1.mp3")});
    QVERIFY(m_harness->errors.shown.isEmpty());
    QCOMPARE(m_log->lines,
             QStringList({u"08:20:00 missed bell Pazartesi period 1 entry \"mars.mp3\" "
                          u"(overtaken by the bell of 08:20:01)"_s,
                          u"08:20:01 scheduled bell Pazartesi period 2 entry \"zil1.mp3\""_s}));
}

// The file is removed after start-up. At ringing time the sound name cannot be read: one error is
// shown, nothing plays, and nothing is logged.
void WindowBellsTest::missingFileAtRingingIsReported() {
    startOn(at(kMonday, "08:19:59"));
    m_work->remove(QStringLiteral("txtler/pazartesi.txt"));
    m_harness->tickAt(at(kMonday, "08:20:00"));
    QVERIFY(m_harness->sound.calls.isEmpty());
    QCOMPARE(m_harness->errors.shown.size(), 1);
    QVERIFY2(m_harness->errors.shown.first().startsWith(QStringLiteral("Cannot open file \"")),
             qPrintable(m_harness->errors.shown.first()));
    QVERIFY(m_log->lines.isEmpty());
}

// The file is gone before start-up, so the Monday grid is empty. Whatever errors start-up showed
// are kept, and the tick adds none.
void WindowBellsTest::viewWithoutRowsRingsNothing() {
    m_work->remove(QStringLiteral("txtler/pazartesi.txt"));
    startOn(at(kMonday, "08:19:59"));
    QCOMPARE(viewOf(0).rowCount(), 0);
    const QStringList shownAtStart = m_harness->errors.shown;
    m_harness->tickAt(at(kMonday, "08:20:00"));
    QVERIFY(m_harness->sound.calls.isEmpty());
    QCOMPARE(m_harness->errors.shown, shownAtStart);
}

// The tab chosen by hand is kept until the date's day differs from lastDayName. lastDayName lags
// by one tick: it still reads Pazartesi on the tick that switches to Salı, and a manual tab choice
// made after the switch then survives.
void WindowBellsTest::dayBoxAndTabFollowTheDate() {
    MainWindow& form = startOn(at(kMonday, "23:59:58"));
    child<QTabWidget>(form, "dayTabs")->setCurrentIndex(3);
    m_harness->tickAt(at(kMonday, "23:59:59"));
    QCOMPARE(child<QTabWidget>(form, "dayTabs")->currentIndex(), 3);
    QCOMPARE(form.dayTracker().lastDayName(), QStringLiteral("Pazartesi"));

    m_harness->tickAt(at(kTuesday, "00:00:00"));
    QCOMPARE(child<QLineEdit>(form, "dayBox")->text(), QStringLiteral("Salı"));
    QCOMPARE(form.dayTracker().lastDayName(), QStringLiteral("Pazartesi"));
    QCOMPARE(child<QTabWidget>(form, "dayTabs")->currentIndex(), 1);

    child<QTabWidget>(form, "dayTabs")->setCurrentIndex(5);
    m_harness->tickAt(at(kTuesday, "00:00:01"));
    QCOMPARE(form.dayTracker().lastDayName(), QStringLiteral("Salı"));
    QCOMPARE(child<QTabWidget>(form, "dayTabs")->currentIndex(), 5);
}

// Typing Cuma into the day box makes lastDayName Cuma. On the next tick the real day differs from
// it, so the box and the tab are set back to Monday.
void WindowBellsTest::typedDayBoxIsRewritten() {
    MainWindow& form = startOn(at(kMonday, "10:00:00"));
    child<QTabWidget>(form, "dayTabs")->setCurrentIndex(4);
    child<QLineEdit>(form, "dayBox")->setText(QStringLiteral("Cuma"));
    m_harness->tickAt(at(kMonday, "10:00:01"));
    QCOMPARE(form.dayTracker().lastDayName(), QStringLiteral("Cuma"));
    QCOMPARE(child<QLineEdit>(form, "dayBox")->text(), QStringLiteral("Pazartesi"));
    QCOMPARE(child<QTabWidget>(form, "dayTabs")->currentIndex(), 0);
}

void WindowBellsTest::countdownLabelIsShownAgain() {
    MainWindow& form = startOn(at(kMonday, "10:00:00"));
    child<QLabel>(form, "countdownLabel")->hide();
    m_harness->tickAt(at(kMonday, "10:00:01"));
    QVERIFY(child<QLabel>(form, "countdownLabel")->isVisibleTo(&form));
}

// Period 1 ends at 09:00:00. The tick is 08:20:01 plus 5 ms, and the label shows 00:39:58, the
// whole seconds left after that.
void WindowBellsTest::todaysViewIsRefreshedUnlessBeingEdited() {
    MainWindow& form = startOn(at(kMonday, "08:20:00"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();

    // Only the per-second refresh repaints today's grid, and only painting writes the label.
    m_harness->tickAt(at(kMonday, "08:20:01"));
    QCoreApplication::processEvents();
    QCOMPARE(child<QLabel>(form, "countdownLabel")->text(), QStringLiteral("00:39:58"));

    // While today's grid is being edited, the tick does not repaint it, so the label stays at
    // 00:39:58 even at 08:20:11.
    viewOf(0).setEditingEnabled(true);
    QCoreApplication::processEvents();
    m_harness->tickAt(at(kMonday, "08:20:11"));
    QCoreApplication::processEvents();
    QCOMPARE(child<QLabel>(form, "countdownLabel")->text(), QStringLiteral("00:39:58"));

    viewOf(0).setEditingEnabled(false);
    m_harness->tickAt(at(kMonday, "08:20:12"));
    QCoreApplication::processEvents();
    // 09:00:00 less 08:20:12.005 leaves 39 min 47.995 s, shown as 00:39:47.
    QCOMPARE(child<QLabel>(form, "countdownLabel")->text(), QStringLiteral("00:39:47"));
}

// drawCell colours only today's grid. Row 0, column 0 of Monday is inside the running period and
// turns red. Row 8 of Monday is not used and is drawn white on black.
void WindowBellsTest::drawsTodaysViewOnly() {
    MainWindow& form = startOn(at(kMonday, "08:30:00"));
    m_harness->tickAt(at(kMonday, "08:30:00"));

    CellStyle running;
    form.drawCell(dayTable()[0], 0, 0, running);
    QCOMPARE(running.background, QColor(Qt::red));
    QCOMPARE(child<QLabel>(form, "countdownLabel")->text(), QStringLiteral("00:29:59"));

    CellStyle unused;
    form.drawCell(dayTable()[0], 8, 1, unused);
    QCOMPARE(unused.background, QColor(Qt::white));
    QCOMPARE(unused.text, QColor(Qt::black));

    // Tuesday holds the same times, but is not today.
    child<QLabel>(form, "countdownLabel")->setText(QStringLiteral("00:00:00"));
    // Tuesday's cell gets no background, and the label, reset to 00:00:00 just before, is not
    // written.
    CellStyle otherDay;
    form.drawCell(dayTable()[1], 0, 0, otherDay);
    QVERIFY(!otherDay.background.isValid());
    QCOMPARE(child<QLabel>(form, "countdownLabel")->text(), QStringLiteral("00:00:00"));

    // What reaches the screen: the grid paints through the rule.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage image = viewOf(0).viewport()->grab().toImage();
    const QRect cell = viewOf(0).visualRect(viewOf(0).model()->index(0, 0));
    // The pixel is taken 5 px inside the cell's left edge, halfway down.
    QCOMPARE(image.pixelColor(cell.left() + 5, cell.center().y()), QColor(Qt::red));
    QCOMPARE(child<QLabel>(form, "countdownLabel")->text(), QStringLiteral("00:29:59"));
}

// The label is reset to 00:00:00, so any later write by drawCell would show.
void WindowBellsTest::unlockingSwitchesToSingleCellSelection() {
    MainWindow& form = startOn(at(kMonday, "08:30:00"));
    m_harness->tickAt(at(kMonday, "08:30:00"));
    child<QLabel>(form, "countdownLabel")->setText(QStringLiteral("00:00:00"));

    // Unlocking switches every grid at once, also those not on screen, and stops the colours
    // and the countdown; locking switches them all back.
    form.unlockTimetables();
    for (const DayInfo& day : dayTable())
        QVERIFY(dayView(form, day)->singleCellSelection());
    CellStyle editing;
    form.drawCell(dayTable()[0], 0, 0, editing);
    QVERIFY(!editing.background.isValid());
    QCOMPARE(child<QLabel>(form, "countdownLabel")->text(), QStringLiteral("00:00:00"));

    // saveTimetables locks every grid again, and the running period is red once more.
    form.saveTimetables();
    for (const DayInfo& day : dayTable())
        QVERIFY(!dayView(form, day)->singleCellSelection());
    CellStyle locked;
    form.drawCell(dayTable()[0], 0, 0, locked);
    QCOMPARE(locked.background, QColor(Qt::red));
}

// Row selection lets the period colour show through. The tint must stay strongly red (red above
// 160 and more than 100 over green and blue) without being pure red.
void WindowBellsTest::currentRowShowsOverThePeriodColour() {
    // The first period runs from 08:20:00 to 09:00:00: its row is red.
    MainWindow& form = startOn(at(kMonday, "08:30:00"));
    m_harness->tickAt(at(kMonday, "08:30:00"));
    QVERIFY(m_harness->showActive());
    TimetableView& grid = viewOf(0);
    // A click on column 1 selects the whole of row 0, not just the clicked cell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(0, 1)).center());
    QCOMPARE(grid.selectionModel()->selectedRows(), QModelIndexList{grid.model()->index(0, 0)});

    // Every cell of the selected row shows the selection, yet stays plainly red; the next row,
    // not selected and not running, keeps the grid's own ground.
    const QImage image = grid.viewport()->grab().toImage();
    for (int column = 0; column < 3; ++column) {
        const QRect cell = grid.visualRect(grid.model()->index(0, column));
        const QColor shown = image.pixelColor(cell.left() + 5, cell.center().y());
        QVERIFY2(shown != QColor(Qt::red), qPrintable(shown.name()));
        QVERIFY2(shown.red() > 160 && shown.red() > shown.green() + 100 &&
                     shown.red() > shown.blue() + 100,
                 qPrintable(shown.name()));
        // Row 1 is neither selected nor running, so it keeps the palette's Base colour.
        const QRect below = grid.visualRect(grid.model()->index(1, column));
        QCOMPARE(image.pixelColor(below.left() + 5, below.center().y()),
                 grid.palette().color(QPalette::Base));
    }
    QCOMPARE(child<QLabel>(form, "countdownLabel")->text(), QStringLiteral("00:29:59"));
}

QTEST_MAIN(WindowBellsTest)
#include "tst_window_bells.moc"
