#include "support/BellLogRecorder.h"
#include "support/Fixtures.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"
#include "timetable/DayTable.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

using namespace tavren;
using namespace tavren::test;

namespace {

const QDateTime kMondayMidnight(QDate(2026, 12, 7), QTime(0, 0));
constexpr int kWeekSeconds = 7 * 24 * 60 * 60;

// A bell as the sample school's files give it: its moment in the week and its sound name.
struct Bell {
    QDateTime at;
    QString sound;
};

// Reads every bell in use straight from the timetable files, independently of the program:
// period lines 2 to 17, times at columns 0, 9 and 18, sound names at 27, 36 and 45.
std::vector<Bell> bellsOfTheWeek() {
    std::vector<Bell> bells;
    for (int dayIndex = 0; dayIndex < 7; ++dayIndex) {
        const QDate date = kMondayMidnight.date().addDays(dayIndex);
        QFile file(dayForDate(date).timetablePath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (int line = 2; line < 18 && line < lines.size(); ++line) {
            for (int column = 0; column < 3; ++column) {
                const QString time = QString::fromLatin1(lines[line].mid(column * 9, 8));
                if (time == QLatin1String("00:00:00"))
                    continue;
                bells.push_back(
                    {QDateTime(date, QTime::fromString(time, QStringLiteral("HH:mm:ss"))),
                     QString::fromLatin1(lines[line].mid(27 + column * 9, 8))});
            }
        }
    }
    std::stable_sort(bells.begin(), bells.end(),
                     [](const Bell& a, const Bell& b) { return a.at < b.at; });
    return bells;
}

} // namespace

// A week of the sample school, second by second, through the real window: every bell in use
// rings once, at its second, with the sound of its file line; a tick that comes up to a minute
// late rings the bells of the seconds it skipped, one that comes later reports them as missed; a
// second read twice, or read again after the clock was set back, does not ring again; and the
// day box and the tab follow the date past every midnight.
class BellWeekTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aWeekOfBells();
};

void BellWeekTest::aWeekOfBells() {
    test::WorkDir work;
    work.copySampleSchool();
    const std::vector<Bell> expected = bellsOfTheWeek();
    QVERIFY(expected.size() >= 100);

    // Jumps of the clock: the second offset of a tick and how far the next tick is from it.
    // Several jump over a bell, one over a midnight, one sets the clock back right after a bell.
    // Doubled ticks: seconds that two ticks read.
    const std::map<int, int> jumps = {
        {8 * 3600 + 19 * 60 + 58, 3},              // Mon 08:19:58 -> 08:20:01
        {10 * 3600 + 49 * 60 + 30, 180},           // Mon 10:49:30 -> 10:52:30, pause of 3 min
        {86400 + 9 * 3600 + 11 * 60 + 59, 5},      // Tue 09:11:59 -> 09:12:04
        {86400 + 10 * 3600 + 1 * 60 + 55, 10},     // Tue 10:01:55 -> 10:02:05, pause of 10 s
        {2 * 86400 + 10 * 3600 + 39 * 60, 120},    // Wed 10:39:00 -> 10:41:00, pause of 2 min
        {2 * 86400 + 15 * 3600 + 29 * 60 + 59, 2}, // Wed 15:29:59 -> 15:30:01
        {3 * 86400 - 3, 4},                        // Wed 23:59:57 -> Thu 00:00:01
        {3 * 86400 + 11 * 3600 + 30 * 60 + 1, -5}, // Thu 11:30:01 -> 11:29:56, set back
        {4 * 86400 + 9 * 3600 + 49 * 60 + 57, 6},  // Fri 09:49:57 -> 09:50:03
        {4 * 86400 + 11 * 3600 + 41 * 60 + 58, 4}, // Fri 11:41:58 -> 11:42:02
        {6 * 86400 + 12 * 3600, 5},                // Sun 12:00:00 -> 12:00:05
    };
    const std::set<int> doubledTicks = {
        8 * 3600 + 22 * 60,                  // Mon 08:22:00
        3 * 86400 + 13 * 3600 + 50 * 60,     // Thu 13:50:00
        5 * 86400,                           // Sat 00:00:00
        4 * 86400 + 14 * 3600 + 40 * 60 - 1, // Fri 14:39:59
    };

    test::WindowHarness harness(kMondayMidnight.addSecs(-1));
    MainWindow& form = harness.start();
    test::BellLogRecorder log;

    QList<std::pair<QDateTime, QString>> rung; // the tick's moment and the sound it started
    int dayFollowFailures = 0;
    QDate previousDate = kMondayMidnight.date().addDays(-1);
    std::set<int> jumped;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int second = 0; second < kWeekSeconds;) {
        const QDateTime tick = kMondayMidnight.addSecs(second).addMSecs(5);
        const qsizetype before = harness.sound.played.size();
        harness.tickAt(tick);
        if (doubledTicks.count(second) != 0)
            harness.tickAt(tick.addMSecs(900));
        for (qsizetype i = before; i < harness.sound.played.size(); ++i)
            rung.append({tick.addMSecs(-5), harness.sound.played.at(i)});

        // The day box follows at every tick, the tab at the first tick of a new day.
        const DayInfo& today = dayForDate(tick.date());
        if (child<QLineEdit>(form, "dayBox")->text() != today.dayName)
            ++dayFollowFailures;
        if (tick.date() != previousDate &&
            child<QTabWidget>(form, "dayTabs")->currentIndex() != today.tabIndex)
            ++dayFollowFailures;
        previousDate = tick.date();

        const auto jump = jumps.find(second);
        second += jump != jumps.end() && jumped.insert(second).second ? jump->second : 1;
    }
    qInfo("a simulated week of ticks took %lld ms", elapsed.elapsed());

    QCOMPARE(dayFollowFailures, 0);
    QVERIFY(harness.errors.shown.isEmpty());

    // Each bell once: at its second, or at the first tick after a jump of up to a minute over
    // it; a bell jumped over by more than a minute is logged as missed and not rung.
    QList<std::pair<QDateTime, QString>> wanted;
    QStringList wantedStarts;
    QStringList wantedEnds;
    for (const Bell& bell : expected) {
        int second = static_cast<int>(kMondayMidnight.secsTo(bell.at));
        int missedBy = 0;
        for (const auto& [from, by] : jumps) {
            if (by > 60 && second > from && second < from + by)
                missedBy = by;
            else if (by > 0 && second > from && second < from + by)
                second = from + by;
        }
        const QString quotedSound = QLatin1Char('"') + bell.sound + QLatin1Char('"');
        wantedStarts.append(
            bell.at.time().toString(QStringLiteral("HH:mm:ss")) +
            (missedBy > 0 ? QStringLiteral(" missed bell ") : QStringLiteral(" scheduled bell ")) +
            dayForDate(bell.at.date()).dayName + QLatin1Char(' '));
        if (missedBy > 0) {
            wantedEnds.append(quotedSound + QStringLiteral(" (clock jumped %1 s)").arg(missedBy));
        } else {
            wantedEnds.append(quotedSound);
            wanted.append({kMondayMidnight.addSecs(second), bell.sound});
        }
    }
    QCOMPARE(rung, wanted);
    // The two long pauses cover three bells.
    QCOMPARE(rung.size(), static_cast<qsizetype>(expected.size()) - 3);

    QCOMPARE(log.lines.size(), static_cast<qsizetype>(expected.size()));
    QVERIFY(log.lines.filter(QRegularExpression(QStringLiteral("^00:00:00 "))).isEmpty());
    for (qsizetype i = 0; i < log.lines.size(); ++i) {
        QVERIFY2(log.lines[i].startsWith(wantedStarts[i]), qPrintable(log.lines[i]));
        QVERIFY2(log.lines[i].endsWith(wantedEnds[i]), qPrintable(log.lines[i]));
    }
}

QTEST_MAIN(BellWeekTest)
#include "tst_bell_week.moc"
