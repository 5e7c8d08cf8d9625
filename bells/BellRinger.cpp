#include "bells/BellRinger.h"

#include "bells/BellLog.h"
#include "bells/Week.h"
#include "core/AppError.h"
#include "core/FailureText.h"
#include "core/FileAccess.h"
#include "core/TimeText.h"
#include "sound/SoundOutput.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableFile.h"
#include "timetable/TimetableModel.h"

#include <algorithm>
#include <optional>

namespace tavren {

BellRinger::BellRinger(const Week& week, SoundOutput& sound)
    : m_week(week)
    , m_sound(sound) {}

namespace {

// Runs a step; its failure is added to the list instead of ending the caller.
bool collectingFailure(QStringList& failures, const std::function<void()>& step) {
    const std::optional<QString> failure = failureOf(step);
    if (failure)
        failures.append(*failure);
    return !failure;
}

} // namespace

QStringList BellRinger::tick(const QDateTime& now, qint64 monotonicMs) {
    const BellTrigger::Tick due = m_trigger.tick(now, monotonicMs);
    QStringList failures;
    if (!due.missed.isEmpty()) {
        for (QDate date = due.missed.first().date(); date <= due.missed.last().date();
             date = date.addDays(1))
            logMissedBells(date, due.missed, failures);
    }
    QList<HolidaySecond> holidaySeconds;
    ringLatest(bellsOf(due.ring, holidaySeconds), failures);
    for (const HolidaySecond& second : holidaySeconds)
        noteHoliday(second.second, second.holiday);
    return failures;
}

QList<BellRinger::DueBell> BellRinger::bellsOf(const QList<QDateTime>& seconds,
                                               QList<HolidaySecond>& holidaySeconds) {
    QList<DueBell> bells;
    for (const QDateTime& second : seconds) {
        if (const std::optional<Holiday> holiday = m_holidays.inForceAt(second)) {
            holidaySeconds.append({second, *holiday});
            continue;
        }
        // The day is the one the second fell on, whatever the window shows. A day whose file
        // was never loaded has no rows and rings nothing.
        const DayInfo& day = dayForDate(second.date());
        for (const BellCell& cell : bellsDueAt(m_week.day(day), timeText(second.time())))
            bells.append({second, &day, cell});
    }
    return bells;
}

void BellRinger::ringLatest(const QList<DueBell>& bells, QStringList& failures) {
    if (bells.isEmpty())
        return;
    // A late tick that finds the bells of several seconds due rings those of the latest: each
    // sound would stop the one before at once, so the earlier ones would be recorded as rung
    // while nobody heard them. They are recorded as missed, overtaken by the later bell.
    const QDateTime latest = bells.last().second;
    for (const DueBell& bell : bells) {
        if (bell.second < latest)
            logOvertakenBell(bell, latest.time(), failures);
    }
    // A failing bell ends the ringing of its second, as a failure ends any step.
    collectingFailure(failures, [&] {
        for (const DueBell& bell : bells) {
            if (bell.second == latest)
                ringBell(bell);
        }
    });
}

void BellRinger::setHolidays(const QList<Holiday>& holidays) {
    m_holidays.setHolidays(holidays);
}

DayState BellRinger::dayStateAt(const QDateTime& moment) {
    return {moment, timeText(moment.time()), &dayForDate(moment.date()),
            m_holidays.inForceAt(moment)};
}

void BellRinger::noteHoliday(const QDateTime& second, const Holiday& holiday) {
    if (second.date() == m_notedDate && holiday.name == m_notedName)
        return;
    m_notedDate = second.date();
    m_notedName = holiday.name;
    logHoliday(second.time(), holiday.from, holiday.name);
}

void BellRinger::logMissedBells(const QDate& date, const MissedSpan& missed,
                                QStringList& failures) {
    struct Cell {
        QTime time;
        int row;
        int column;
    };
    const DayInfo& day = dayForDate(date);
    const TimetableModel& times = m_week.day(day);
    QList<Cell> cells;
    for (int row = 0; row < times.rowCount(); ++row) {
        for (int column = 0; column < TimetableModel::kBells; ++column) {
            const QTime time = timeOfText(times.cell(row, column));
            const QDateTime moment(date, time);
            if (time.isValid() && missed.contains(moment) && !m_holidays.inForceAt(moment))
                cells.append({time, row, column});
        }
    }
    if (cells.isEmpty())
        return;
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.time < b.time; });

    // The sound names come from the day's file on disk, as for a bell that rings. A file that
    // cannot be read is reported once, and its missed bells are logged without their names.
    TextBuffer file;
    const bool readable = collectingFailure(failures, [&] { loadDayFile(day, file); });
    for (const Cell& cell : cells) {
        const std::optional<QString> soundName =
            readable ? std::optional<QString>(soundNameOf(file, cell.row, cell.column))
                     : std::nullopt;
        logMissedBell(cell.time, day.dayName, cell.row, cell.column, soundName,
                      MissedBecause::clockJumped(missed.jumpSeconds()));
    }
}

void BellRinger::logOvertakenBell(const DueBell& bell, const QTime& by, QStringList& failures) {
    std::optional<QString> soundName;
    collectingFailure(failures, [&] { soundName = soundNameOnDisk(bell); });
    logMissedBell(bell.second.time(), bell.day->dayName, bell.cell.row, bell.cell.column, soundName,
                  MissedBecause::overtakenBy(by));
}

QString BellRinger::soundNameOnDisk(const DueBell& bell) {
    m_dayFile.clear();
    loadDayFile(*bell.day, m_dayFile);
    return soundNameOf(m_dayFile, bell.cell.row, bell.cell.column);
}

void BellRinger::ringBell(const DueBell& bell) {
    // The sound name is read from the file on disk at the moment of ringing.
    const QString soundName = soundNameOnDisk(bell);
    try {
        m_sound.playFile(soundName);
    } catch (const AppError& error) {
        throw AppError(bellFailureText(bell.day->dayName, bell.cell.row, bell.cell.column,
                                       soundName, error.message()));
    }
    logScheduledBell(bell.second.time(), bell.day->dayName, bell.cell.row, bell.cell.column,
                     soundName);
}

} // namespace tavren
