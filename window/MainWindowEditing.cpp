#include "window/MainWindow.h"

#include "grid/TimetableView.h"
#include "school/School.h"

namespace tavren {

void MainWindow::unlockTimetables() {
    setUnlocked(true);
}

void MainWindow::saveTimetables() {
    // An entry the user left by pressing this button was committed when the focus moved to it;
    // an editor that is still open here is closed without committing.
    setUnlocked(false);
    m_services.school.saveTimetables();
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
