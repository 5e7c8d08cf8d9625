// A school year, simulated: the program's own bell engine on the sample school (or the school
// folder given), with a clock stepped through every second from 1 September to the end of June
// (or through the days given), about 26 million ticks for the year, and a few late and doubled
// ticks mixed in. A sound output that records stands in for the sound card. Afterwards the bells
// rung are checked against the school's files as this benchmark reads them for itself: every bell
// of every school day rang exactly once, at the tick of its second (or, when a late tick jumped
// over its second, at that late tick), with its own sound, and nothing rang on a holiday.
//
// Usage: school_year [--from yyyy-MM-dd] [--to yyyy-MM-dd] [school folder]
// The days run from --from to --to, both included; CTest runs a month of them (school_year_month).
// Prints the ticks per second it reached and, last, one line:
//   school_year ticks=… bells_expected=… bells_rung=… missed=… doubled=… on_holidays=… seconds=…
// The exit status is 0 when nothing was missed, doubled, rung on a holiday or rung unasked.

#include "SchoolFiles.h"

#include "bells/BellEngine.h"
#include "bells/HolidayFile.h"
#include "bells/Week.h"
#include "core/Clock.h"
#include "core/TextBuffer.h"
#include "sound/SoundOutput.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <utility>

using namespace tavren;

namespace {

// The school year when no days are given.
const QDate kFirstDay(2026, 9, 1);
const QDate kLastDay(2027, 6, 30);

// A clock set to a tick: a second of the year and the milliseconds into it; real time passes
// with it.
class YearClock : public Clock {
public:
    explicit YearClock(QDateTime start)
        : m_start(std::move(start)) {}

    QDateTime now() const override { return m_now; }
    qint64 monotonicMs() const override { return m_monotonicMs; }
    bool isRealTime() const override { return false; }

    void set(qint64 second, int ms) {
        m_second = second;
        m_monotonicMs = second * 1000 + ms;
        m_now = m_start.addMSecs(m_monotonicMs);
    }
    qint64 second() const { return m_second; }

private:
    QDateTime m_start;
    QDateTime m_now;
    qint64 m_monotonicMs = 0;
    qint64 m_second = 0;
};

// Records each sound started, with the second of the tick that started it.
class RecordingSound : public SoundOutput {
public:
    explicit RecordingSound(const YearClock& clock)
        : m_clock(clock) {}
    void playFile(const QString& name) override { started.emplace_back(m_clock.second(), name); }
    void stopPlayback() override {}

    std::vector<std::pair<qint64, QString>> started;

private:
    const YearClock& m_clock;
};

// The bell log would print a line for every bell; here its lines are counted instead.
int g_bellLogLines = 0;
QtMessageHandler g_previousHandler = nullptr;
void countBellLog(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (context.category != nullptr && std::strcmp(context.category, "tavren.bell") == 0)
        ++g_bellLogLines;
    else
        g_previousHandler(type, context, text);
}

QByteArray loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray("?");
}

struct ExpectedBell {
    qint64 second;
    QString sound;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("The first day."),
                                        QStringLiteral("yyyy-MM-dd"),
                                        kFirstDay.toString(Qt::ISODate));
    const QCommandLineOption toOption(QStringLiteral("to"), QStringLiteral("The last day."),
                                      QStringLiteral("yyyy-MM-dd"), kLastDay.toString(Qt::ISODate));
    parser.addOption(fromOption);
    parser.addOption(toOption);
    parser.addPositionalArgument(QStringLiteral("school"), QStringLiteral("The school folder."));
    parser.process(app);
    const QDate firstDay = QDate::fromString(parser.value(fromOption), Qt::ISODate);
    const QDate lastDay = QDate::fromString(parser.value(toOption), Qt::ISODate);
    if (!firstDay.isValid() || !lastDay.isValid() || lastDay < firstDay) {
        std::fprintf(stderr, "school_year: no days from %s to %s\n",
                     qPrintable(parser.value(fromOption)), qPrintable(parser.value(toOption)));
        return 2;
    }
    const QString school =
        parser.positionalArguments().value(0, QStringLiteral(TAVREN_SAMPLE_SCHOOL));
    if (!QDir::setCurrent(school)) {
        std::fprintf(stderr, "school_year: no school folder %s\n", qPrintable(school));
        return 2;
    }
    // The days run in UTC, so that no change of the clocks moves a bell (Turkey keeps one time all
    // year), and the engine reads its dates and times as they are set.
    const QDateTime start(firstDay, QTime(0, 0), Qt::UTC);
    const qint64 yearSeconds = firstDay.daysTo(lastDay.addDays(1)) * 86400;

    // The school's files as the benchmark reads them: the bells each date is to ring.
    const std::array<std::vector<PlainBell>, 7> weekBells = readWeekBells();
    const std::map<QDate, QTime> holidays = readHolidayDates(firstDay, lastDay);
    std::vector<ExpectedBell> expected;
    int schoolDays = 0;
    for (QDate date = firstDay; date <= lastDay; date = date.addDays(1)) {
        const auto holiday = holidays.find(date);
        const QTime off = holiday == holidays.end() ? QTime(23, 59, 59, 999) : holiday->second;
        const auto& bells = weekBells[static_cast<std::size_t>(date.dayOfWeek() - 1)];
        const qint64 dayStart = firstDay.daysTo(date) * 86400;
        bool rings = false;
        for (const PlainBell& bell : bells) {
            if (bell.time < off) {
                expected.push_back(
                    {dayStart + bell.time.msecsSinceStartOfDay() / 1000, bell.sound});
                rings = true;
            }
        }
        schoolDays += rings ? 1 : 0;
    }
    std::stable_sort(
        expected.begin(), expected.end(),
        [](const ExpectedBell& a, const ExpectedBell& b) { return a.second < b.second; });
    if (expected.empty()) {
        std::fprintf(stderr, "school_year: the school rings no bell\n");
        return 2;
    }

    // Ticks out of step: doubled ticks on some bells' seconds, late ticks that jump over others
    // (from two seconds before to three after the bell), and some ticks late within their second.
    std::set<qint64> doubled;
    std::map<qint64, qint64> jumps; // the second of a tick -> the second of the next one
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const qint64 second = expected[i].second;
        if (i % 150 == 0)
            doubled.insert(second);
        if (i % 150 == 75 && jumps.lower_bound(second - 8) == jumps.lower_bound(second + 8))
            jumps[second - 2] = second + 3;
    }
    std::vector<qint64> lateInSecond;
    for (qint64 second = 12345; second < yearSeconds; second += 86400 + 3607)
        lateInSecond.push_back(second);

    // The program's own engine, timetables and holiday list.
    YearClock clock(start);
    RecordingSound sound(clock);
    Week shown;
    BellEngine engine(clock, sound, shown);
    TextBuffer buffer;
    for (const DayInfo& day : dayTable())
        loadTimetable(day, shown.day(day), buffer);
    HolidayFile holidayList;
    holidayList.load(HolidayFile::path());
    engine.setHolidays(holidayList.holidays());
    g_previousHandler = qInstallMessageHandler(countBellLog);

    std::printf("school_year: %s to %s, %d school days, %zu bells, %zu dates off, %zu doubled "
                "and %zu jumping ticks; load average before: %s\n",
                qPrintable(firstDay.toString(Qt::ISODate)),
                qPrintable(lastDay.toString(Qt::ISODate)), schoolDays, expected.size(),
                holidays.size(), doubled.size(), jumps.size(), loadAverage().constData());
    std::fflush(stdout);

    qint64 ticks = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    auto nextDoubled = doubled.begin();
    auto nextJump = jumps.begin();
    auto nextLate = lateInSecond.begin();
    for (qint64 second = 0; second < yearSeconds;) {
        const bool late = nextLate != lateInSecond.end() && *nextLate == second;
        if (late)
            ++nextLate;
        clock.set(second, late ? 990 : 5);
        engine.tick();
        ++ticks;
        if (nextDoubled != doubled.end() && *nextDoubled == second) {
            ++nextDoubled;
            clock.set(second, 900);
            engine.tick();
            ++ticks;
        }
        if (nextJump != jumps.end() && nextJump->first == second) {
            second = nextJump->second;
            ++nextJump;
        } else {
            ++second;
        }
    }
    const double seconds = static_cast<double>(elapsed.nsecsElapsed()) / 1e9;
    qInstallMessageHandler(g_previousHandler);

    // Each bell is due at the tick of its second, or at the late tick that jumped over it.
    std::map<std::pair<qint64, QString>, int> due;
    for (const ExpectedBell& bell : expected) {
        qint64 at = bell.second;
        const auto jump = jumps.lower_bound(at);
        if (jump != jumps.begin()) {
            const auto before = std::prev(jump);
            if (at > before->first && at < before->second)
                at = before->second;
        }
        ++due[{at, bell.sound}];
    }
    std::map<std::pair<qint64, QString>, int> rung;
    qint64 onHolidays = 0;
    for (const auto& [second, name] : sound.started) {
        ++rung[{second, name}];
        const QDateTime moment = start.addSecs(second);
        const auto holiday = holidays.find(moment.date());
        if (holiday != holidays.end() && moment.time() >= holiday->second)
            ++onHolidays;
    }
    qint64 missed = 0;
    qint64 doubledBells = 0;
    for (const auto& [bell, times] : due) {
        const auto found = rung.find(bell);
        const int got = found == rung.end() ? 0 : found->second;
        missed += std::max(0, times - got);
        doubledBells += std::max(0, got - times);
    }
    qint64 unasked = 0;
    for (const auto& [bell, times] : rung) {
        if (due.find(bell) == due.end())
            unasked += times;
    }

    std::printf("school_year: %lld ticks in %.1f s: %.0f ticks/s; %d bell log lines; %lld bells "
                "rung unasked (on holidays or at a wrong second or with a wrong sound); load "
                "average after: %s\n",
                static_cast<long long>(ticks), seconds, static_cast<double>(ticks) / seconds,
                g_bellLogLines, static_cast<long long>(unasked), loadAverage().constData());
    std::printf("school_year ticks=%lld bells_expected=%zu bells_rung=%zu missed=%lld "
                "doubled=%lld on_holidays=%lld seconds=%.1f\n",
                static_cast<long long>(ticks), expected.size(), sound.started.size(),
                static_cast<long long>(missed), static_cast<long long>(doubledBells),
                static_cast<long long>(onHolidays), seconds);
    return missed == 0 && doubledBells == 0 && onHolidays == 0 && unasked == 0 ? 0 : 1;
}
