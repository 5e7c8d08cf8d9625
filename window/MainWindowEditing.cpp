#include "window/MainWindow.h"

#include "grid/TimetableView.h"
#include "school/School.h"
#include "window/TimetableRegion.h"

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
    m_timetables->setUnlocked(on);
}

} // namespace tavren
