#pragma once

#include "timetable/TimetableModel.h"

#include <array>

namespace tavren {

struct DayInfo;
class TextBuffer;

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

// Rewrites the day files from the week's bell times, Monday to Sunday, through the two buffers of
// saveTimetable, and stops at the first failure. A day whose file was never loaded has no bell
// times: its file is neither made nor touched, and once the other days are saved an AppError
// names the days left out.
void saveWeek(const Week& week, TextBuffer& loadBuffer, TextBuffer& previousBuffer);

} // namespace tavren
