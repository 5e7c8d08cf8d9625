#pragma once

#include "timetable/TimetableModel.h"

#include <array>

namespace tavren {

struct DayInfo;

// The bell times of the seven weekdays, Monday first, one timetable model a day. The window's
// grids show these models, so an edit in a grid is an edit of the week and rings at once.
class Week {
public:
    static constexpr int kDays = 7;

    TimetableModel& day(const DayInfo& day);
    const TimetableModel& day(const DayInfo& day) const;
    TimetableModel& day(int index) { return m_days.at(static_cast<std::size_t>(index)); }
    const TimetableModel& day(int index) const {
        return m_days.at(static_cast<std::size_t>(index));
    }

    // Unlocks or locks all seven days for editing together.
    void setEditable(bool on);

private:
    std::array<TimetableModel, kDays> m_days;
};

} // namespace tavren
