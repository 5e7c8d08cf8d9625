#include "bells/Week.h"

#include "timetable/DayTable.h"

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

} // namespace tavren
