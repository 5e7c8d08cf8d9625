#pragma once

#include <QDate>
#include <QString>

namespace tavren {

struct DayInfo;
class Week;

// Keeps the window's day in step with the calendar. At every check it names the day whose grid
// is to be drawn again (the day the day box names, unless that day is unlocked for editing, so
// that the redraw does not disturb an edit), and today's day, which the day box then shows; the
// day has changed (at midnight, or when the clock was set) when the day box named another day.
class DayTracker {
public:
    struct Step {
        const DayInfo* redraw; // the day whose grid is drawn again, or none
        const DayInfo& today;
        bool dayChanged; // the tab follows only then, so a tab the user picked stays
    };

    explicit DayTracker(const Week& week)
        : m_week(week) {}

    // One check on this date, with the text the day box shows before it is rewritten.
    Step check(const QString& dayBoxText, const QDate& date);
    // The day box's text as the latest check found it.
    const QString& lastDayName() const { return m_lastDayName; }

private:
    const Week& m_week;
    QString m_lastDayName;
};

} // namespace tavren
