/*
 * Stops what plays, by hand, through the school service.
 */
#include "window/MainWindow.h"

#include "school/School.h"

namespace tavren {

void MainWindow::stopSound() {
    m_services.school.stopByHand();
}

} // namespace tavren
