/*
 * Runs the school with no window, against a fake clock, a sound output that records and an error
 * guard whose boxes are recorded. Each test loads the timetables and the holiday file from a
 * working folder, starts the bells and drives the engine tick by tick. It then checks what was
 * played, the day state sent through dayTicked and the errors the guard showed.
 */
#include "bells/HolidayFile.h"
#include "core/ErrorGuard.h"
#include "school/School.h"
#include "support/BellLogRecorder.h"
#include "support/FakeClock.h"
#include "support/Fixtures.h"
#include "support/RecordingErrorReporter.h"
#include "support/RecordingSoundOutput.h"
#include "timetable/DayTable.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavren;
using namespace tavren::test;
using namespace Qt::StringLiterals;

namespace {

const QDate kMonday(2026, 12, 7);

// Every time built here lies 5 ms past the given second.
QDateTime at(const QDate& date, int hour, int minute, int second = 0) {
    return QDateTime(date, QTime(hour, minute, second, 5));
}

// A school on the test's thread, with the fake clock, a recording sound output and a guard whose
// boxes are recorded.
struct Running {
    // Members are built in declaration order: clock, sound and errors come before the guard and
    // school that take them, and are destroyed after them. The structured bindings in the tests
    // rely on these five members in this order.
    explicit Running(const QDateTime& start)
        : clock(start) {}
    FakeClock clock;
    RecordingSoundOutput sound;
    RecordingErrorReporter errors;
    ErrorGuard guard{errors};
    School school{clock, sound, guard, School::Bells::OnThisThread};
};

} // namespace

// The school without any window, as the program runs it with --no-window: loading, the bells of
// the day and its holidays, the day's state at each tick, failures through the guard.
class SchoolTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ringsTheDayAndTellsItsState_data();
    void ringsTheDayAndTellsItsState();
    void loadingFailuresGoThroughTheGuard();
    void savedHolidaysAreRungBy();
};

void SchoolTest::ringsTheDayAndTellsItsState_data() {
    QTest::addColumn<QByteArray>("holidays");
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<QString>("holiday"); // the holiday the state names; empty: none
    QTest::newRow("school day") << QByteArray("25.12.2026 Yok\r\n") << QStringList{u"mars.mp3"_s}
                                << QString();
    QTest::newRow("holiday") << QByteArray("07.12.2026 Gezi\r\n") << QStringList() << u"Gezi"_s;
    QTest::newRow("half day before its time")
        << QByteArray("07.12.2026 09:00 Arife\r\n") << QStringList{u"mars.mp3"_s} << QString();
}

void SchoolTest::ringsTheDayAndTellsItsState() {
    QFETCH(QByteArray, holidays);
    QFETCH(QStringList, played);
    QFETCH(QString, holiday);
    WorkDir folder;
    folder.copySampleSchool();
    folder.write(u"tatiller.txt"_s, holidays);
    // The start is one second before 08:20. Moving both the monotonic and the wall clock, then
    // ticking again, crosses into 08:20:00, where the sample timetable's bell is expected on a
    // school day.
    Running running(at(kMonday, 8, 19, 59));
    auto& [clock, sound, errors, guard, school] = running;
    const BellLogRecorder quiet;
    QSignalSpy ticked(&school, &School::dayTicked);

    school.loadTimetables();
    school.loadHolidays();
    QCOMPARE(school.notASchoolFolderLine(), QString());
    // The holiday state is checked after loading and before any tick.
    QCOMPARE(school.dayStateNow().holiday.has_value(), !holiday.isEmpty());
    school.startBells();
    QVERIFY(school.engine().secondTimer().isEnabled());
    school.engine().tick();
    clock.advanceMonotonicMs(1000);
    clock.set(at(kMonday, 8, 20));
    school.engine().tick();

    QCOMPARE(sound.played, played);
    QCOMPARE(ticked.size(), 2);
    const auto state = ticked.last().at(0).value<DayState>();
    QCOMPARE(state.timeText, u"08:20:00"_s);
    QCOMPARE(state.today->dayName, u"Pazartesi"_s);
    QCOMPARE(state.holiday ? state.holiday->name : QString(), holiday);
    QVERIFY(errors.shown.isEmpty());
}

void SchoolTest::loadingFailuresGoThroughTheGuard() {
    // An empty folder: each day's file is reported on its own, and the folder is named as no
    // school folder; nothing rings.
    WorkDir folder;
    Running running(at(kMonday, 8, 20));
    auto& [clock, sound, errors, guard, school] = running;
    // Seven warnings are expected in all, one here and six in the loop, matching the seven boxes
    // the guard records.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open file"_s));
    for (int day = 1; day < 7; ++day)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot open file"_s));
    school.loadTimetables();
    school.loadHolidays();
    QCOMPARE(errors.shown.size(), 7);
    QVERIFY(errors.shown.first().startsWith(
        u"Cannot open file \"%1\""_s.arg(folder.file(u"txtler/pazartesi.txt"_s))));
    QVERIFY(school.notASchoolFolderLine().endsWith(folder.path()));
    school.startBells();
    school.engine().tick();
    QVERIFY(sound.calls.isEmpty());
}

void SchoolTest::savedHolidaysAreRungBy() {
    WorkDir folder;
    folder.copySampleSchool();
    // Without a holiday file, the only holiday is the one saved below.
    folder.remove(u"tatiller.txt"_s);
    Running running(at(kMonday, 8, 19, 59));
    auto& [clock, sound, errors, guard, school] = running;
    const BellLogRecorder quiet;
    school.loadTimetables();
    school.loadHolidays();
    school.startBells();

    HolidayFile list;
    list.load(HolidayFile::path());
    list.add({false, kMonday, kMonday, QTime(), u"Kar tatili"_s});
    school.saveHolidays(list);
    // One-day holidays are written day first, with a CRLF line end.
    QCOMPARE(folder.read(u"tatiller.txt"_s), QByteArray("07.12.2026 Kar tatili\r\n"));
    // Saving must update today's state at once, without a reload.
    QCOMPARE(school.dayStateNow().holiday->name, u"Kar tatili"_s);
    school.engine().tick();
    clock.advanceMonotonicMs(1000);
    clock.set(at(kMonday, 8, 20));
    school.engine().tick();
    // The 08:20 bell that rings on a school day stays silent on the saved holiday.
    QVERIFY(sound.played.isEmpty());
}

QTEST_GUILESS_MAIN(SchoolTest)
#include "tst_school.moc"
