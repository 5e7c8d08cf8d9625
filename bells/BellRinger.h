#pragma once

#include "bells/BellTrigger.h"
#include "bells/BellsDue.h"
#include "bells/Holiday.h"
#include "core/TextBuffer.h"

#include <QDateTime>
#include <QStringList>

namespace tavren {

struct DayInfo;
class SoundOutput;
class Week;

// Carries out the ringing of one tick: the trigger gives the seconds due, each second rings the
// bells of the weekday it fell on whose time equals its time text, and each bell plays the sound
// name that the day's file on disk holds for it at that moment, and is written to the bell log.
// The bells of seconds that a jump of the clock skipped too far to ring late are logged as
// missed. While a holiday is in force no bell of the timetable rings and none is missed; the
// first second of a day that finds one in force writes so to the bell log.
class BellRinger {
public:
    BellRinger(const Week& week, SoundOutput& sound);

    // Rings what the tick at this moment of the wall clock, read together with the monotonic
    // clock, is due to ring. A failing bell (the day's file cannot be read, the sound cannot be
    // opened) ends the ringing of its own second only, so that the bells of the later seconds of
    // a late tick still ring; the failures come back in order.
    QStringList tick(const QDateTime& now, qint64 monotonicMs);

    // The school's holidays from now on.
    void setHolidays(const QList<Holiday>& holidays);

private:
    // Writes to the bell log, once a day and holiday, that the bells are off.
    void noteHoliday(const QDateTime& second, const Holiday& holiday);

    void logMissedBells(const QDate& date, const MissedSpan& missed, QStringList& failures);
    void ringSecond(const QDateTime& second);
    void ringBell(const DayInfo& day, BellCell cell, const QTime& time);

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
