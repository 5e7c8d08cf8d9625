#include "bells/BellRinger.h"

#include "bells/BellLog.h"
#include "bells/Week.h"
#include "core/AppError.h"
#include "core/Clock.h"
#include "sound/SoundOutput.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableFile.h"

namespace tavren {

BellRinger::BellRinger(const Week& week, SoundOutput& sound)
    : m_week(week)
    , m_sound(sound) {}

QStringList BellRinger::tick(const QDateTime& now) {
    QStringList failures;
    for (const QDateTime& second : m_trigger.secondsToRing(now)) {
        try {
            ringSecond(second);
        } catch (const AppError& error) {
            failures.append(error.message());
        } catch (const std::exception& error) {
            failures.append(QString::fromLocal8Bit(error.what()));
        }
    }
    return failures;
}

void BellRinger::ringSecond(const QDateTime& second) {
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
