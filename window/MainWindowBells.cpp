#include "window/MainWindow.h"

#include "bells/BellTime.h"
#include "core/TimeText.h"
#include "grid/TimetableView.h"
#include "timetable/DayTable.h"
#include "window/Highlight.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

namespace tavren {

void MainWindow::onSecondTick(const DayState& state) {
    m_tickTime = state.timeText;
    // The midnight tick changes only the time text; the boxes follow at the next second.
    if (m_tickTime != kUnusedBellTime) {
        timeBox->setText(m_tickTime);
        dateBox->setText(dateText(state.moment.date()));
    }
    showHoliday(state.holiday);
    followToday(state.moment.date());
}

void MainWindow::followToday(const QDate& date) {
    const DayTracker::Step step = m_dayTracker.check(dayBox->text(), date);
    if (step.redraw)
        view(*step.redraw)->refresh();
    dayBox->setText(step.today.dayName);
    if (step.dayChanged)
        dayTabs->setCurrentIndex(step.today.tabIndex);
    // While a holiday is in force the panel shows it instead of the countdown.
    countdownLabel->setVisible(!m_holidayShown);
}

void MainWindow::drawCell(const DayInfo& day, int row, int column, CellStyle& style) {
    // While unlocked, or on a holiday, nothing is coloured and the countdown stands still. The
    // countdown is written here, while the running period's entry cell is drawn, and not at the
    // tick: it follows today's grid, so it stops while that grid is not on screen (another tab
    // shown, the window hidden) and goes on when it is drawn again.
    if (m_unlocked || m_holidayShown || dayBox->text() != day.dayName)
        return;
    const TimetableView& grid = *view(day);
    try {
        const CellHighlight cell = highlightCell(grid.cellText(row, 0), grid.cellText(row, 1),
                                                 grid.cellText(row, 2), m_tickTime, column);
        style.background = cell.background;
        style.text = cell.text;
        if (cell.countdown)
            countdownLabel->setText(*cell.countdown);
    } catch (...) {
        // Drawing never reports a failure: the cell keeps the colours set so far.
    }
}

} // namespace tavren
