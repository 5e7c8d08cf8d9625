/*
 * Tests DayTracker::check, which takes the day box text and a date and returns a Step. The Step
 * holds the day whose grid to redraw (none when the week is editable or the text names no day),
 * the day for the date, and whether the box and tab must change to it. A separate test checks that
 * lastDayName gives back the box text from the last check.
 */
#include "bells/DayTracker.h"
#include "bells/Week.h"
#include "timetable/DayTable.h"

#include <QTest>

using namespace tavren;
using namespace Qt::StringLiterals;

// One check of the day tracker: which grid is drawn again, which day the day box shows next, and
// whether the tab follows.
class DayTrackerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
    void lastDayNameIsTheBoxAsFound();
};

void DayTrackerTest::check_data() {
    QTest::addColumn<QString>("dayBox");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<QString>("redraw"); // day name, or "" for none
    QTest::addColumn<QString>("today");
    QTest::addColumn<bool>("dayChanged");

    const QDate monday(2026, 12, 7);
    QTest::newRow("same day: today's grid is drawn again")
        << u"Pazartesi"_s << monday << false << u"Pazartesi"_s << u"Pazartesi"_s << false;
    QTest::newRow("unlocked: no redraw")
        << u"Pazartesi"_s << monday << true << u""_s << u"Pazartesi"_s << false;
    QTest::newRow("midnight: the old day is drawn, the tab follows")
        << u"Pazartesi"_s << monday.addDays(1) << false << u"Pazartesi"_s << u"Salı"_s << true;
    QTest::newRow("Sunday to Monday")
        << u"Pazar"_s << monday << false << u"Pazar"_s << u"Pazartesi"_s << true;
    // A valid day name that differs from the date's day causes that day to be redrawn and sets
    // dayChanged, so the box is rewritten.
    QTest::newRow("typed day name: that day is drawn, the box is rewritten")
        << u"Cuma"_s << monday << false << u"Cuma"_s << u"Pazartesi"_s << true;
    // Lower-case text names no day, so nothing is redrawn, yet the box is still replaced with the
    // date's day.
    QTest::newRow("typed text that names no day")
        << u"pazartesi"_s << monday << false << u""_s << u"Pazartesi"_s << true;
}

void DayTrackerTest::check() {
    QFETCH(QString, dayBox);
    QFETCH(QDate, date);
    QFETCH(bool, unlocked);
    QFETCH(QString, redraw);
    QFETCH(QString, today);
    QFETCH(bool, dayChanged);
    Week week;
    // An unlocked (editable) week suppresses the redraw, as the second row expects.
    week.setEditable(unlocked);
    DayTracker tracker(week);
    const DayTracker::Step step = tracker.check(dayBox, date);
    QCOMPARE(step.redraw ? step.redraw->dayName : QString(), redraw);
    QCOMPARE(step.today.dayName, today);
    QCOMPARE(step.dayChanged, dayChanged);
}

void DayTrackerTest::lastDayNameIsTheBoxAsFound() {
    Week week;
    DayTracker tracker(week);
    // Empty before any check; afterwards it is the box text exactly as passed, not the date's day.
    QVERIFY(tracker.lastDayName().isEmpty());
    tracker.check(u"Cuma"_s, QDate(2026, 12, 7));
    QCOMPARE(tracker.lastDayName(), u"Cuma"_s);
}

QTEST_GUILESS_MAIN(DayTrackerTest)
#include "tst_day_tracker.moc"
