#pragma once

#include "bells/BellTrigger.h"
#include "bells/BellsDue.h"
#include "bells/DayState.h"
#include "bells/Holiday.h"
#include "core/TextBuffer.h"

#include <QDateTime>
#include <QStringList>

namespace tavren {

struct DayInfo;
class SoundOutput;
class Week;

// Carries out the ringing of one tick: the trigger gives the seconds due; the bells of the weekday
// each second fell on whose time equals its time text are due, and those of the latest second
// ring: each plays the sound name that the day's file on disk holds for it at that moment, and
// is written to the bell log. The bells of earlier seconds of a late tick are logged as missed,
// overtaken by the later bell.
// The bells of seconds that a jump of the clock skipped too far to ring late are logged as
// missed. While a holiday is in force no bell of the timetable rings and none is missed; the
// first second of a day that finds one in force writes so to the bell log.
class BellRinger {
public:
    BellRinger(const Week& week, SoundOutput& sound);

    // Rings what the tick at this moment of the wall clock, read together with the monotonic
    // clock, is due to ring. A failing bell (the day's file cannot be read, the sound cannot be
    // opened) is reported with its day, period and bell, and the other bells still ring; the
    // failures come back in order.
    QStringList tick(const QDateTime& now, qint64 monotonicMs);

    // The school's holidays from now on.
    void setHolidays(const QList<Holiday>& holidays);
    // The day at a moment as the ringer sees it: its weekday and the holiday in force.
    DayState dayStateAt(const QDateTime& moment);

private:
    // Writes to the bell log, once a day and holiday, that the bells are off.
    void noteHoliday(const QDateTime& second, const Holiday& holiday);

    // A bell of the timetable due at a second of a tick.
    struct DueBell {
        QDateTime second;
        const DayInfo* day;
        BellCell cell;
    };

    // A second of a tick on which a holiday kept the bells off.
    struct HolidaySecond {
        QDateTime second;
        Holiday holiday;
    };

    void logMissedBells(const QDate& date, const MissedSpan& missed, QStringList& failures);
    // The bells of the timetable due at these seconds, in order; the seconds of a holiday ring
    // none and are handed back, so that the bell log says so after the bells rung before them.
    QList<DueBell> bellsOf(const QList<QDateTime>& seconds, QList<HolidaySecond>& holidaySeconds);
    void ringLatest(const QList<DueBell>& bells, QStringList& failures);
    void logOvertakenBell(const DueBell& bell, const QTime& by, QStringList& failures);
    QString soundNameOnDisk(const DueBell& bell);
    void ringBell(const DueBell& bell);

    const Week& m_week;
    SoundOutput& m_sound;
    BellTrigger m_trigger;
    TextBuffer m_dayFile;
    HolidayCalendar m_holidays;
    // The day and holiday last written to the bell log.
    QDate m_notedDate;
    QString m_notedName;
};

} // namespace tavren
