/*
 * Shows the bell record window, made on the first request and reused after, then raised, focused
 * and turned to today.
 */
#include "window/MainWindow.h"

#include "core/Clock.h"
#include "core/RecordFiles.h"
#include "window/RecordView.h"

namespace tavren {

void MainWindow::showBellRecord() {
    if (recordView == nullptr)
        recordView = new RecordView(recordFolder(), m_guard, this);
    recordView->show();
    recordView->raise();
    recordView->activateWindow();
    recordView->showToday(m_services.clock.now().date());
}

} // namespace tavren
