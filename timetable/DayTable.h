#pragma once

#include <QDate>
#include <QString>
#include <array>

namespace tavren {

// One weekday: its tab, its name in the day box and its timetable file.
struct DayInfo {
    int tabIndex;          // 0 (Monday) to 6 (Sunday), also the index into dayTable()
    QString tabCaption;    // the tab's caption, e.g. "P.tesi"
    int weekdayNumber;     // 1 for Sunday to 7 for Saturday
    QString dayName;       // the day box's text, e.g. "Pazartesi"
    QString timetablePath; // relative to the working directory, e.g. "txtler/pazartesi.txt"
};

// The seven weekdays in tab order, Monday first. Every week-long job goes through them in this
// order.
const std::array<DayInfo, 7>& dayTable();

// 1 for Sunday, 2 for Monday, ... 7 for Saturday.
int weekdayNumber(const QDate& date);

const DayInfo& dayByWeekdayNumber(int number);
const DayInfo& dayForDate(const QDate& date);
// The day whose name is exactly this text, or nullptr.
const DayInfo* dayByName(const QString& name);

} // namespace tavren
