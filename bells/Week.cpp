/*
 * Maps day descriptions onto the week's models and saves them, collecting the days whose files
 * were never loaded.
 */
#include "bells/Week.h"

#include "core/AppError.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableFile.h"

namespace tavren {

TimetableModel& Week::day(const DayInfo& info) {
    return day(info.tabIndex);
}

const TimetableModel& Week::day(const DayInfo& info) const {
    return day(info.tabIndex);
}

void Week::setEditable(bool on) {
    for (TimetableModel& model : m_days)
        model.setEditable(on);
}

void saveWeek(const Week& week, TextBuffer& loadBuffer, TextBuffer& previousBuffer) {
    QStringList notLoaded;
    for (const DayInfo& day : dayTable()) {
        // An unloaded day is noted rather than thrown at once, so the remaining days are still
        // saved before the error names them.
        if (week.day(day).loaded())
            saveTimetable(day, week.day(day), loadBuffer, previousBuffer);
        else
            notLoaded.append(day.dayName);
    }
    if (!notLoaded.isEmpty())
        throw AppError(notSavedDaysMessage(notLoaded));
}

} // namespace tavren
