/*
 * Tests the bell engine with no window. Each test builds the engine over a fake clock, a recording
 * sound output and a shown week loaded from a copied sample school, sets the clock, and calls
 * tick, ringByHand, announce or a stop directly. Results are read from four places: the sounds the
 * output was asked to play, the lines a BellLogRecorder catches, the ticked and failed signals,
 * and the dated record files a RecordWriter writes. Tests that check a record file flush the
 * writer before reading it.
 */
#include "bells/BellEngine.h"
#include "bells/Holiday.h"
#include "bells/Week.h"
#include "core/RecordWriter.h"
#include "support/BellLogRecorder.h"
#include "support/FakeClock.h"
#include "support/Fixtures.h"
#include "support/RecordingSoundOutput.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableFile.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavren;
using namespace Qt::StringLiterals;

namespace {

// Builds a moment on the given date from "HH:mm:ss" text plus 5 ms, so a bell second is entered
// just after it starts; for example "08:20:00" gives 08:20:00.005, the stamp seen on the record
// lines.
QDateTime at(const QDate& date, const char* time) {
    return QDateTime(
        date, QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss")).addMSecs(5));
}

// The Monday every test uses. It is day 0 of the shown week, named Pazartesi, and its record file
// carries its date.
const QDate kMonday(2026, 12, 7);

// Makes a holiday from first to last with a name. Left invalid, from makes the holiday cover the
// whole day. A valid from starts a half day at that time, as halfDayRingsUntilItsTime relies on.
Holiday holiday(const QDate& first, const QDate& last, const QString& name,
                const QTime& from = QTime()) {
    return {false, first, last, from, name};
}

} // namespace

// The engine without any window: a shown week it follows, the fake clock, a recording sound
// output; its tick is called directly.
class BellEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void editsOfTheShownWeekRing();
    void eachSecondRingsOnItsOwnDay();
    void lateTickRingsTheLatestBellOnly();
    void failingBellEndsItsSecondAndNamesTheBell();
    void manualBellAndAnnouncementAreLoggedOrReported();
    void everySoundOfTheEngineIsRecorded();
    void bellsRingWhileTheRecordCannotBeWritten();
    void holidayRingsNoScheduledBellButManualOnes();
    void halfDayRingsUntilItsTime();
    void dayAfterARangeRings();

private:
    void loadWeek();
    // Holds the sample school files for one test; it is recreated in init and removed in cleanup.
    std::unique_ptr<test::WorkDir> m_work;
    FakeClock m_clock;
    // Kept across tests, so init clears its played, calls and failing lists.
    test::RecordingSoundOutput m_sound;
    Week m_shown;
    // Built over the clock, the sound output and the shown week; cleanup resets it before the work
    // directory goes.
    std::unique_ptr<BellEngine> m_engine;
};

void BellEngineTest::init() {
    m_work = std::make_unique<test::WorkDir>();
    m_work->copySampleSchool();
    m_sound.calls.clear();
    m_sound.played.clear();
    m_sound.failing.clear();
    // The engine exists before the week is loaded. It follows m_shown, so the loaded times and
    // later cell edits are seen without telling it.
    m_engine = std::make_unique<BellEngine>(m_clock, m_sound, m_shown);
    TextBuffer buffer;
    // Fills each day of the shown week from that day's timetable file in the copied sample,
    // reusing one buffer.
    for (const DayInfo& day : dayTable())
        loadTimetable(day, m_shown.day(day), buffer);
}

void BellEngineTest::cleanup() {
    // Reset the engine first, then remove the files it may still point at.
    m_engine.reset();
    m_work.reset();
}

void BellEngineTest::editsOfTheShownWeekRing() {
    // bellTimes reflects an edit of the shown week at once; here the first entry moves from
    // 08:20:00 to 08:19:00.
    QCOMPARE(m_engine->bellTimes().day(0).cell(0, 0), u"08:20:00"_s);
    m_shown.day(0).setCell(0, 0, u"08:19:00"_s);
    QCOMPARE(m_engine->bellTimes().day(0).cell(0, 0), u"08:19:00"_s);

    QSignalSpy ticked(m_engine.get(), &BellEngine::ticked);
    // Setting the clock exactly on the edited second rings that bell and gives one ticked signal
    // carrying the day's state.
    m_clock.set(at(kMonday, "08:19:00"));
    m_engine->tick();
    QCOMPARE(m_sound.played, QStringList{u"mars.mp3"_s});
    QCOMPARE(ticked.size(), 1);
    const auto state = ticked.at(0).at(0).value<DayState>();
    QCOMPARE(state.moment, at(kMonday, "08:19:00"));
    QCOMPARE(state.timeText, u"08:19:00"_s);
    QCOMPARE(state.today->dayName, u"Pazartesi"_s);
    QVERIFY(!state.holiday);
}

void BellEngineTest::eachSecondRingsOnItsOwnDay() {
    // A late tick after midnight takes Monday's last second with Monday's times and file, and
    // Tuesday's first seconds with Tuesday's.
    m_shown.day(0).setCell(0, 0, u"23:59:59"_s);
    m_shown.day(1).setCell(0, 0, u"00:00:01"_s);
    test::BellLogRecorder log;
    // This tick rings nothing yet. The next one, at 00:00:01, covers Monday's 23:59:59 and
    // Tuesday's 00:00:01; only the later rings, and the earlier is logged as missed.
    m_clock.set(at(kMonday, "23:59:58"));
    m_engine->tick();
    m_clock.set(at(kMonday.addDays(1), "00:00:01"));
    m_engine->tick();
    QCOMPARE(m_sound.played, QStringList({u"zil1.mp3"_s}));
    QCOMPARE(log.lines,
             QStringList({u"23:59:59 missed bell Pazartesi period 1 entry \"mars.mp3\" "
                          u"(overtaken by the bell of 00:00:01)"_s,
                          u"00:00:01 scheduled bell Salı period 1 entry \"zil1.mp3\""_s}));
}

// A late tick that finds several bells due rings the latest: each sound would cut off the one
// before at once. The others are logged and recorded as missed, overtaken by it.
void BellEngineTest::lateTickRingsTheLatestBellOnly() {
    // Periods 1, 2 and 3 now enter at 08:20:00, 08:20:10 and 08:20:20.
    m_shown.day(0).setCell(1, 0, u"08:20:10"_s);
    m_shown.day(0).setCell(2, 0, u"08:20:20"_s);
    // Rewrites the Monday file on disk after init loaded it. Period 3 then rings ogle.mp3, showing
    // the sound name is read from the file while the times come from the shown week.
    m_work->write(u"txtler/pazartesi.txt"_s, m_work->read(u"txtler/pazartesi.txt"_s)
                                                 .replace("10:00:00 10:02:00 10:40:00 zil1.mp3",
                                                          "10:00:00 10:02:00 10:40:00 ogle.mp3"));
    // Record lines go into the kayit folder; write problems are ignored here.
    RecordWriter writer(m_clock, m_work->file(u"kayit"_s), [](const QString&) {});
    const ProgramRecord record(writer);
    test::BellLogRecorder log;
    // Nothing is due at 08:19:55. The tick at 08:20:25 finds all three bells due at once.
    m_clock.set(at(kMonday, "08:19:55"));
    m_engine->tick();
    m_clock.set(at(kMonday, "08:20:25"));
    m_engine->tick();
    writer.flush();

    QCOMPARE(m_sound.played, QStringList{u"ogle.mp3"_s});
    QCOMPARE(log.lines,
             QStringList({u"08:20:00 missed bell Pazartesi period 1 entry \"mars.mp3\" "
                          u"(overtaken by the bell of 08:20:20)"_s,
                          u"08:20:10 missed bell Pazartesi period 2 entry \"zil1.mp3\" "
                          u"(overtaken by the bell of 08:20:20)"_s,
                          u"08:20:20 scheduled bell Pazartesi period 3 entry \"ogle.mp3\""_s}));
    // Each record line carries the tick's moment, 08:20:25.005; the missed bells keep their own
    // times inside the line.
    QCOMPARE(m_work->read(u"kayit/2026-12-07.log"_s),
             u"2026-12-07 08:20:25.005 kaçan zil 08:20:00 Pazartesi 1. ders giriş mars.mp3 "
             "(yerine 08:20:20 zili çaldı)\n"
             "2026-12-07 08:20:25.005 kaçan zil 08:20:10 Pazartesi 2. ders giriş zil1.mp3 "
             "(yerine 08:20:20 zili çaldı)\n"
             "2026-12-07 08:20:25.005 zil Pazartesi 3. ders giriş ogle.mp3\n"_s.toUtf8());
}

void BellEngineTest::failingBellEndsItsSecondAndNamesTheBell() {
    // Cell (0,1) is period 1's teacher bell, so at 08:20:00 period 1's entry, its teacher bell and
    // period 2's entry are all due; period 3 follows at 08:20:01.
    m_shown.day(0).setCell(0, 1, u"08:20:00"_s);
    m_shown.day(0).setCell(1, 0, u"08:20:00"_s);
    m_shown.day(0).setCell(2, 0, u"08:20:01"_s);
    // The teacher bell's sound fails to open, so period 2's entry, due later in that same second,
    // is never played.
    m_sound.failing.insert(u"zil2.mp3"_s);
    QSignalSpy failed(m_engine.get(), &BellEngine::failed);
    for (const char* time : {"08:19:59", "08:20:00", "08:20:01"}) {
        m_clock.set(at(kMonday, time));
        m_engine->tick();
    }
    // 08:20:00 ends at its failing teacher bell; the next second rings.
    QCOMPARE(m_sound.calls,
             QStringList({u"play:mars.mp3"_s, u"play:zil2.mp3"_s, u"play:zil1.mp3"_s}));
    QCOMPARE(failed.size(), 1);
    // The message names the day, the period and the teacher bell, then the output's own error.
    QCOMPARE(failed.at(0).at(0).toString(),
             u"Pazartesi 1. ders öğretmen zili çalınamadı: \"zil2.mp3\": cannot open zil2.mp3"_s);
}

void BellEngineTest::manualBellAndAnnouncementAreLoggedOrReported() {
    test::BellLogRecorder log;
    QSignalSpy failed(m_engine.get(), &BellEngine::failed);
    m_clock.set(at(kMonday, "10:41:07"));
    m_engine->ringByHand(u"zil1.mp3"_s);
    m_sound.failing.insert(u"anonslar/yok.mp3"_s);
    // A failing announcement is only signalled with the output's error; it adds no log line, and
    // neither does stopSound.
    m_engine->announce(u"anonslar/yok.mp3"_s);
    m_engine->stopSound();
    QCOMPARE(m_sound.calls,
             QStringList({u"play:zil1.mp3"_s, u"play:anonslar/yok.mp3"_s, u"stop"_s}));
    QCOMPARE(log.lines, QStringList{u"10:41:07 manual bell zil1.mp3"_s});
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), u"cannot open anonslar/yok.mp3"_s);
}

// Bells, a missed bell, a manual bell, an announcement and "Durdur" each give a record line at
// the clock's moment; a failure is left to the error guard, which records what it shows.
void BellEngineTest::everySoundOfTheEngineIsRecorded() {
    // Collects the writer's own problems; none are expected.
    QStringList reports;
    RecordWriter writer(m_clock, m_work->file(u"kayit"_s),
                        [&reports](const QString& message) { reports.append(message); });
    const ProgramRecord record(writer);
    const test::BellLogRecorder quiet;
    m_clock.set(at(kMonday, "08:19:59"));
    m_engine->tick();
    m_clock.set(at(kMonday, "08:20:00"));
    m_engine->tick();
    // The clock jumps from 08:20:00 to 08:25:00, 300 s, over the 08:22:00 teacher bell. With no
    // later bell to overtake it, the record gives the jump as the reason, and the bell is not
    // rung.
    m_clock.set(at(kMonday, "08:25:00"));
    m_engine->tick();
    m_clock.set(at(kMonday, "10:41:07"));
    m_engine->ringByHand(u"zil1.mp3"_s);
    m_engine->announce(u"anonslar/Toplantı.mp3"_s);
    m_sound.failing.insert(u"anonslar/yok.mp3"_s);
    // This failing announcement leaves no record line; the line for the stop comes from
    // stopByHand.
    m_engine->announce(u"anonslar/yok.mp3"_s);
    m_engine->stopByHand();
    writer.flush();

    QCOMPARE(m_work->read(u"kayit/2026-12-07.log"_s),
             u"2026-12-07 08:20:00.005 zil Pazartesi 1. ders giriş mars.mp3\n"
             "2026-12-07 08:25:00.005 kaçan zil 08:22:00 Pazartesi 1. ders öğretmen zil2.mp3 "
             "(saat 300 sn atladı)\n"
             "2026-12-07 10:41:07.005 el zili zil1.mp3\n"
             "2026-12-07 10:41:07.005 anons anonslar/Toplantı.mp3\n"
             "2026-12-07 10:41:07.005 durdur\n"_s.toUtf8());
    QCOMPARE(reports, QStringList());
}

// A record that cannot be written is reported once, and every bell rings all the same.
void BellEngineTest::bellsRingWhileTheRecordCannotBeWritten() {
    // A plain file named dosya stands where the record folder dosya/tavren must be created, so
    // every record write fails.
    m_work->write(u"dosya"_s, "kayıt klasörü değil\n");
    QStringList reports;
    RecordWriter writer(m_clock, m_work->file(u"dosya/tavren"_s),
                        [&reports](const QString& message) { reports.append(message); });
    const ProgramRecord record(writer);
    const test::BellLogRecorder quiet;
    QSignalSpy failed(m_engine.get(), &BellEngine::failed);
    m_clock.set(at(kMonday, "08:19:59"));
    m_engine->tick();
    // Moves the clock to 08:20:00, ringing mars.mp3; 08:22:00 then rings the teacher bell.
    m_clock.advanceSeconds(1);
    m_engine->tick();
    m_clock.set(at(kMonday, "08:22:00"));
    m_engine->tick();
    m_engine->ringByHand(u"zil3.mp3"_s);
    writer.flush();

    QCOMPARE(m_sound.played, QStringList({u"mars.mp3"_s, u"zil2.mp3"_s, u"zil3.mp3"_s}));
    QCOMPARE(failed.size(), 0);
    // Three record lines fail but the writer reports once. The failed signal stays silent, since
    // record trouble does not stop a bell.
    QCOMPARE(reports,
             QStringList{u"Cannot create file \"%1/2026-12-07.log\". Not a directory"_s.arg(
                 m_work->file(u"dosya/tavren"_s))});
}

void BellEngineTest::holidayRingsNoScheduledBellButManualOnes() {
    // A whole-day holiday on Monday only.
    m_engine->setHolidays({holiday(kMonday, kMonday, u"Okul gezisi"_s)});
    RecordWriter writer(m_clock, m_work->file(u"kayit"_s), [](const QString&) {});
    const ProgramRecord record(writer);
    test::BellLogRecorder log;
    QSignalSpy failed(m_engine.get(), &BellEngine::failed);
    // A tick at the entry bell, a pause over the teacher bell (not missed: it would not ring),
    // then a bell by hand, an announcement and "Durdur".
    m_clock.set(at(kMonday, "08:20:00"));
    // The first tick of the holiday logs and records its line once; the 09:00 tick adds nothing.
    m_engine->tick();
    m_clock.set(at(kMonday, "08:30:00"));
    m_engine->tick();
    m_engine->ringByHand(u"zil1.mp3"_s);
    m_engine->announce(u"anonslar/Tören.mp3"_s);
    m_engine->stopSound();
    m_clock.set(at(kMonday, "09:00:00"));
    m_engine->tick();
    QCOMPARE(m_sound.calls,
             QStringList({u"play:zil1.mp3"_s, u"play:anonslar/Tören.mp3"_s, u"stop"_s}));
    // The manual bell and the announcement are logged at 08:30:00 because the clock has not moved
    // since that tick.
    QCOMPARE(log.lines,
             QStringList({u"08:20:00 no scheduled bells today: holiday \"Okul gezisi\""_s,
                          u"08:30:00 manual bell zil1.mp3"_s,
                          u"08:30:00 announcement anonslar/Tören.mp3"_s}));
    QCOMPARE(failed.size(), 0);
    // The holiday's line is in the dated record too.
    writer.flush();
    QVERIFY(
        m_work->read(u"kayit/2026-12-07.log"_s)
            .startsWith(u"2026-12-07 08:20:00.005 tatil bugün zil yok: Okul gezisi\n"_s.toUtf8()));
}

void BellEngineTest::halfDayRingsUntilItsTime() {
    // A half day from 09:00: bells before it ring, bells from it on stay silent.
    m_engine->setHolidays({holiday(kMonday, kMonday, u"Arife"_s, QTime(9, 0))});
    // Period 2's entry moves to 08:59:59, one second before the half day starts.
    m_shown.day(0).setCell(1, 0, u"08:59:59"_s);
    test::BellLogRecorder log;
    // The teacher bell rings; a late tick over the start of the half day catches up the bell
    // of 08:59:59 but not the exit bell of 09:00:00; later bells stay silent.
    for (const char* time : {"08:22:00", "08:59:58", "09:00:02", "09:12:00"}) {
        m_clock.set(at(kMonday, time));
        m_engine->tick();
    }
    // zil2.mp3 at 08:22:00; zil1.mp3 is caught up by the 09:00:02 tick. The holiday line carries
    // 09:00:00, the half-day start, not the tick's moment.
    QCOMPARE(m_sound.played, QStringList({u"zil2.mp3"_s, u"zil1.mp3"_s}));
    QCOMPARE(
        log.lines,
        QStringList({u"08:22:00 scheduled bell Pazartesi period 1 teacher \"zil2.mp3\""_s,
                     u"08:59:59 scheduled bell Pazartesi period 2 entry \"zil1.mp3\""_s,
                     u"09:00:00 no scheduled bells from 09:00:00 today: holiday \"Arife\""_s}));
}

void BellEngineTest::dayAfterARangeRings() {
    // A break from Tuesday to Sunday: its Friday is silent, the Monday after it rings.
    const QDate friday = kMonday.addDays(-3);
    // Covers the six days before kMonday, Tuesday through Sunday; the last day is included, so
    // Monday is the first day after the range.
    m_engine->setHolidays({holiday(kMonday.addDays(-6), kMonday.addDays(-1), u"Ara tatil"_s)});
    // Friday 08:20 falls inside the range, and the two ticks around midnight cross into Monday;
    // only Monday's 08:20:00 entry rings.
    for (const QDateTime& moment : {at(friday, "08:20:00"), at(kMonday.addDays(-1), "23:59:59"),
                                    at(kMonday, "00:00:01"), at(kMonday, "08:20:00")}) {
        m_clock.set(moment);
        m_engine->tick();
    }
    QCOMPARE(m_sound.played, QStringList{u"mars.mp3"_s});
}

// Runs the tests under a core application with no GUI, as the engine needs no window.
QTEST_GUILESS_MAIN(BellEngineTest)
#include "tst_bell_engine.moc"
