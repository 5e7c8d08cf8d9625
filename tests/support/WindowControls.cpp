/*
 * Finds a weekday's grid by object name: dayView followed by its tab index plus one, so Monday's
 * is dayView1.
 */
#include "support/WindowControls.h"

#include "timetable/DayTable.h"

namespace tavren::test {

TimetableView* dayView(const QObject& form, const DayInfo& day) {
    return dayView(form, day.tabIndex);
}

TimetableView* dayView(const QObject& form, int tabIndex) {
    return child<TimetableView>(form, QStringLiteral("dayView%1").arg(tabIndex + 1));
}

} // namespace tavren::test
