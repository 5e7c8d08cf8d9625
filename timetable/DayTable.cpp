/*
 * A fixed table of seven days links each tab index to a short label, a weekday number, the full
 * day name and the path of that day's timetable file. Lookup functions convert dates and weekday
 * numbers into table entries, and find an entry by its full name. Weekday numbers run from Sunday
 * 1 to Saturday 7, while tabs run from Monday 0 to Sunday 6.
 */
#include "timetable/DayTable.h"

namespace tavren {

const std::array<DayInfo, 7>& dayTable() {
    // The entries are in tab order, so an entry's position in the array equals its first field.
    static const std::array<DayInfo, 7> table = {{
        {0, QStringLiteral("P.tesi"), 2, QStringLiteral("Pazartesi"),
         QStringLiteral("txtler/pazartesi.txt")},
        {1, QStringLiteral("Salı"), 3, QStringLiteral("Salı"), QStringLiteral("txtler/sali.txt")},
        {2, QStringLiteral("Çarş."), 4, QStringLiteral("Çarşamba"),
         QStringLiteral("txtler/carsamba.txt")},
        {3, QStringLiteral("Perş."), 5, QStringLiteral("Perşembe"),
         QStringLiteral("txtler/persembe.txt")},
        {4, QStringLiteral("Cuma"), 6, QStringLiteral("Cuma"), QStringLiteral("txtler/cuma.txt")},
        {5, QStringLiteral("C.tesi"), 7, QStringLiteral("Cumartesi"),
         QStringLiteral("txtler/cumartesi.txt")},
        {6, QStringLiteral("Pazar"), 1, QStringLiteral("Pazar"),
         QStringLiteral("txtler/pazar.txt")},
    }};
    return table;
}

int weekdayNumber(const QDate& date) {
    // QDate counts Monday as 1 and Sunday as 7.
    return date.dayOfWeek() % 7 + 1;
}

const DayInfo& dayByWeekdayNumber(int number) {
    // Monday (2) is tab 0, ... Saturday (7) tab 5, Sunday (1) tab 6.
    return dayTable().at(static_cast<std::size_t>((number + 5) % 7));
}

const DayInfo& dayForDate(const QDate& date) {
    return dayByWeekdayNumber(weekdayNumber(date));
}

// This is a linear search on the full name; it returns nullptr when no day matches, and a returned
// pointer points into the static table, so it stays valid.
const DayInfo* dayByName(const QString& name) {
    for (const DayInfo& day : dayTable()) {
        if (day.dayName == name)
            return &day;
    }
    return nullptr;
}

} // namespace tavren
