#include "bells/BellRinger.h"

#include "bells/BellLog.h"
#include "bells/Week.h"
#include "core/AppError.h"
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
template <typename Step> bool collectingFailure(QStringList& failures, Step step) {
    try {
        step();
        return true;
    } catch (const AppError& error) {
        failures.append(error.message());
    } catch (const std::exception& error) {
        failures.append(QString::fromLocal8Bit(error.what()));
    }
    return false;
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
    for (const QDateTime& second : due.ring)
        collectingFailure(failures, [&] { ringSecond(second); });
    return failures;
}

void BellRinger::setHolidays(const QList<Holiday>& holidays) {
    m_holidays.setHolidays(holidays);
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
    const bool readable =
        collectingFailure(failures, [&] { file.loadFromFile(day.timetablePath); });
    for (const Cell& cell : cells) {
        const std::optional<QString> soundName =
            readable ? std::optional<QString>(soundNameOf(file, cell.row, cell.column))
                     : std::nullopt;
        logMissedBell(cell.time, day.dayName, cell.row, cell.column, soundName,
                      missed.jumpSeconds());
    }
}

void BellRinger::ringSecond(const QDateTime& second) {
    if (const std::optional<Holiday> holiday = m_holidays.inForceAt(second)) {
        noteHoliday(second, *holiday);
        return;
    }
    // The day is the one the second fell on, whatever the window shows. A day whose file was
    // never loaded has no rows and rings nothing.
    const DayInfo& day = dayForDate(second.date());
    for (const BellCell& cell : bellsDueAt(m_week.day(day), timeText(second.time())))
        ringBell(day, cell, second.time());
}

void BellRinger::ringBell(const DayInfo& day, BellCell cell, const QTime& time) {
    // The sound name is read from the file on disk at the moment of ringing.
    m_dayFile.clear();
    m_dayFile.loadFromFile(day.timetablePath);
    const QString soundName = soundNameOf(m_dayFile, cell.row, cell.column);
    m_sound.playFile(soundName);
    logScheduledBell(time, day.dayName, cell.row, cell.column, soundName);
}

} // namespace tavren
