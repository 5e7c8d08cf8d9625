/*
 * A check stores the day box text for lastDayName and compares it with today's name. The day the
 * box names is redrawn only when it is not editable.
 */
#include "bells/DayTracker.h"

#include "bells/Week.h"
#include "timetable/DayTable.h"

namespace tavren {

DayTracker::Step DayTracker::check(const QString& dayBoxText, const QDate& date) {
    const DayInfo* shown = dayByName(dayBoxText);
    const DayInfo* redraw = shown && !m_week.day(*shown).editable() ? shown : nullptr;
    m_lastDayName = dayBoxText;
    const DayInfo& today = dayForDate(date);
    return {redraw, today, today.dayName != m_lastDayName};
}

} // namespace tavren
