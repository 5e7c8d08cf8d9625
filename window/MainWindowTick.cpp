#include "window/MainWindow.h"

#include "bells/BellTime.h"
#include "timetable/DayTable.h"
#include "window/CountdownRegion.h"
#include "window/HeaderRegion.h"
#include "window/Highlight.h"
#include "window/TimetableRegion.h"

namespace tavren {

void MainWindow::onSecondTick(const DayState& state) {
    m_tickTime = state.timeText;
    // The midnight tick changes only the time text; the boxes follow at the next second.
    if (m_tickTime != kUnusedBellTime)
        m_header->showMoment(m_tickTime, state.moment.date());
    showHoliday(state.holiday);
    followToday(state.moment.date());
}

void MainWindow::followToday(const QDate& date) {
    const DayTracker::Step step = m_dayTracker.check(m_header->dayName(), date);
    if (step.redraw)
        m_timetables->refresh(*step.redraw);
    m_header->showDayName(step.today.dayName);
    if (step.dayChanged)
        m_timetables->showDay(step.today);
    // While a holiday is in force the panel shows it instead of the countdown.
    m_countdown->reshowCountdown();
}

void MainWindow::showHoliday(const std::optional<Holiday>& holiday) {
    if (holiday == m_holidayShown)
        return;
    m_holidayShown = holiday;
    m_countdown->showHoliday(holiday);
    showHolidayInTray(holiday);
}

void MainWindow::drawCell(const DayInfo& day, int row, int column, CellStyle& style) {
    // While unlocked, or on a holiday, nothing is coloured and the countdown stands still. The
    // countdown is written here, while the running period's entry cell is drawn, and not at the
    // tick: it follows today's grid, so it stops while that grid is not on screen (another tab
    // shown, the window hidden) and goes on when it is drawn again.
    if (m_unlocked || m_holidayShown || m_header->dayName() != day.dayName)
        return;
    try {
        const CellHighlight cell =
            highlightCell(m_timetables->cellText(day, row, 0), m_timetables->cellText(day, row, 1),
                          m_timetables->cellText(day, row, 2), m_tickTime, column);
        style.background = cell.background;
        style.text = cell.text;
        if (cell.countdown)
            m_countdown->showCountdown(*cell.countdown);
    } catch (...) {
        // Drawing never reports a failure: the cell keeps the colours set so far.
    }
}

} // namespace tavren
