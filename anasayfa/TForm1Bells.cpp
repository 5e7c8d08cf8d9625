#include "anasayfa/TForm1.h"

#include "bells/BellTime.h"
#include "bells/Highlight.h"
#include "core/Clock.h"
#include "core/TextBuffer.h"
#include "sound/SoundLog.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableFile.h"
#include "timetable/TimetableModel.h"
#include "timetable/TimetableView.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

namespace tavren {

void TForm1::Timer1Timer() {
    const QDateTime now = m_services.clock.now();
    Edit1->setText(timeText(now.time()));
    const BellTrigger::Tick due = m_bellTrigger.tick(now, m_services.clock.monotonicMs());
    if (Edit1->text() == kUnusedBellTime) {
        // The midnight tick changes only the time box; it rings nothing of its own, only the
        // seconds before midnight that a late tick jumped over, and reports those it jumped
        // over too far.
        ringTick(due);
        return;
    }
    const QDateTime again = m_services.clock.now();
    Edit4->setText(timeText(again.time()));
    Edit2->setText(dateText(again.date()));
    ringTick(due);
}

void TForm1::ringTick(const BellTrigger::Tick& due) {
    // A failing bell of a skipped second must not cost the bells of the seconds after it: a
    // failure ends the ringing of its own second only, and is shown once all have rung.
    const ErrorGuard::Delay ringingFailures(m_guard);
    if (!due.missed.isEmpty()) {
        for (QDate date = due.missed.first().date(); date <= due.missed.last().date();
             date = date.addDays(1))
            logMissedBells(date, due.missed);
    }
    for (const QDateTime& second : due.ring)
        guarded([&] { ringSecond(second); });
}

void TForm1::logMissedBells(const QDate& date, const MissedSpan& missed) {
    struct Cell {
        QTime time;
        int row;
        int column;
    };
    const DayInfo& day = dayForDate(date);
    const TimetableView& grid = *view(day);
    QList<Cell> cells;
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < TimetableModel::kBells; ++column) {
            const QTime time = timeOfText(grid.cellText(row, column));
            if (time.isValid() && missed.contains(QDateTime(date, time)))
                cells.append({time, row, column});
        }
    }
    if (cells.isEmpty())
        return;
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.time < b.time; });

    // The sound names come from the day's file on disk, as for a bell that rings. A file that
    // cannot be read is reported once, and its missed bells are logged without their names.
    TextBuffer file;
    bool readable = false;
    guarded([&] {
        file.loadFromFile(day.timetablePath);
        readable = true;
    });
    for (const Cell& cell : cells) {
        const std::optional<QString> soundName =
            readable ? std::optional<QString>(soundNameOf(file, cell.row, cell.column))
                     : std::nullopt;
        logMissedBell(cell.time, day.dayName, cell.row, cell.column, soundName,
                      missed.jumpSeconds());
    }
}

void TForm1::ringSecond(const QDateTime& second) {
    // The day is the one the second fell on, whatever the day box and the tab show. A view
    // whose file was never loaded has no rows and rings nothing.
    const DayInfo& day = dayForDate(second.date());
    const TimetableView& grid = *view(day);
    const QString time = timeText(second.time());
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < TimetableModel::kBells; ++column) {
            if (grid.cellText(row, column) == time)
                ringBell(day, row, column, second.time());
        }
    }
}

void TForm1::ringBell(const DayInfo& day, int row, int column, const QTime& time) {
    // The sound name is read from the file on disk at the moment of ringing.
    Memo2.clear();
    Memo2.loadFromFile(day.timetablePath);
    const QString soundName = soundNameOf(Memo2, row, column);
    PlayFile(soundName);
    logScheduledBell(time, day.dayName, row, column, soundName);
}

void TForm1::Timer2Timer() {
    for (const DayInfo& day : dayTable()) {
        if (Edit3->text() == day.dayName && !view(day)->editingEnabled())
            view(day)->refresh();
    }
    LastDayName = Edit3->text();
    const DayInfo& today = dayForDate(m_services.clock.now().date());
    Edit3->setText(today.dayName);
    if (Edit3->text() != LastDayName)
        PageControl1->setCurrentIndex(today.tabIndex);
    Label77->setVisible(true);
}

void TForm1::drawCell(const DayInfo& day, int row, int column, CellStyle& style) {
    TimetableView& grid = *view(day);
    if (SettingsEditing == 1) {
        grid.setSingleCellSelection(true);
        return;
    }
    grid.setSingleCellSelection(false);
    if (Edit3->text() != day.dayName)
        return;
    try {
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
