#include "window/MainWindow.h"

#include "bells/Week.h"
#include "timetable/TimetableView.h"

namespace tavren {

void MainWindow::unlockTimetables() {
    setUnlocked(true);
}

void MainWindow::saveTimetables() {
    // An entry the user left by pressing this button was committed when the focus moved to it;
    // an editor that is still open here is closed without committing.
    setUnlocked(false);
    saveWeek(m_services.week, m_timetableFile, m_fileOnDisk);
}

void MainWindow::setUnlocked(bool on) {
    m_unlocked = on;
    // Unlocked, a single cell can be focused and edited; locked, a click selects a whole row.
    for (TimetableView* grid : dayViews) {
        grid->setEditingEnabled(on);
        grid->setSingleCellSelection(on);
    }
}

} // namespace tavren
