/*
 * Keeps the time, date and day boxes in step with the clock, and colours the rows of today's
 * timetable grid. On each second tick, the hidden time box takes the time first, then the visible
 * boxes and the day tracker follow. The tracker's step may redraw one grid, rename the day and
 * switch the tab. The seven grid views' draw handlers pass their own fixed day to one shared rule.
 */
#include "anasayfa/TForm1.h"

#include "bells/BellTime.h"
#include "bells/Highlight.h"
#include "core/Clock.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableView.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

namespace tavren {

void TForm1::onSecondTick(const QDateTime& now) {
    Edit1->setText(timeText(now.time()));
    // The midnight tick changes only the time text; the boxes follow at the next second.
    if (Edit1->text() != kUnusedBellTime) {
        Edit4->setText(timeText(now.time()));
        Edit2->setText(dateText(now.date()));
    }
    followToday(now.date());
}

void TForm1::followToday(const QDate& date) {
    // The tracker compares the day box's current text with the date, so the box's previous value
    // decides whether the day has changed.
    const DayTracker::Step step = m_dayTracker.check(Edit3->text(), date);
    if (step.redraw)
        view(*step.redraw)->refresh();
    Edit3->setText(step.today.dayName);
    if (step.dayChanged)
        PageControl1->setCurrentIndex(step.today.tabIndex);
    Label77->setVisible(true);
}

void TForm1::drawCell(const DayInfo& day, int row, int column, CellStyle& style) {
    TimetableView& grid = *view(day);
    // While the timetables are unlocked, every grid allows single-cell selection and its cells
    // keep their default style.
    if (SettingsEditing == 1) {
        grid.setSingleCellSelection(true);
        return;
    }
    grid.setSingleCellSelection(false);
    // Only the grid whose day name matches the day box is coloured, so highlighting follows
    // whatever day the tracker last wrote there.
    if (Edit3->text() != day.dayName)
        return;
    try {
        // The rule reads the first three cells of the row and the hidden time box's text, so the
        // colours depend on the latest tick. When it also gives a countdown text, that text goes
        // to the countdown label.
        const CellHighlight cell = highlightCell(grid.cellText(row, 0), grid.cellText(row, 1),
                                                 grid.cellText(row, 2), Edit1->text(), column);
        style.background = cell.background;
        style.text = cell.text;
        if (cell.countdown)
            Label77->setText(*cell.countdown);
    } catch (...) {
        // Drawing never reports a failure: the cell keeps the colours set so far.
    }
}

void TForm1::cxGrid1TableView1CustomDrawCell(int row, int column, CellStyle& style) {
    // Each handler passes its own fixed index into the day table, from 0 for this view to 6 for
    // the seventh.
    drawCell(dayTable()[0], row, column, style);
}

void TForm1::cxGrid2TableView2CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[1], row, column, style);
}

void TForm1::cxGrid3TableView3CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[2], row, column, style);
}

void TForm1::cxGrid4TableView4CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[3], row, column, style);
}

void TForm1::cxGrid5TableView5CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[4], row, column, style);
}

void TForm1::cxGrid6TableView6CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[5], row, column, style);
}

void TForm1::cxGrid7TableView7CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[6], row, column, style);
}

} // namespace tavren
