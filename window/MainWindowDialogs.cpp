#include "core/Clock.h"
#include "core/RecordFiles.h"
#include "school/School.h"
#include "window/HolidaysDialog.h"
#include "window/MainWindow.h"
#include "window/RecordView.h"

namespace tavren {

void MainWindow::showBellRecord() {
    if (m_recordView == nullptr)
        m_recordView = new RecordView(recordFolder(), m_guard, this);
    m_recordView->show();
    m_recordView->raise();
    m_recordView->activateWindow();
    m_recordView->showToday(m_services.clock.now().date());
}

void MainWindow::editHolidays() {
    if (m_holidaysDialog) {
        m_holidaysDialog->raise();
        m_holidaysDialog->activateWindow();
        return;
    }
    // The list is read afresh, so that saving keeps what was written into the file since.
    HolidayFile file;
    file.load(HolidayFile::path());
    m_holidaysDialog = new HolidaysDialog(file, m_services.clock.now().date(), this);
    HolidaysDialog* dialog = m_holidaysDialog;
    connect(dialog, &HolidaysDialog::saveRequested, this,
            [this, dialog] { guarded([this, dialog] { saveHolidays(*dialog); }); });
    dialog->open();
}

void MainWindow::saveHolidays(HolidaysDialog& dialog) {
    // A failing save ends here: the file keeps its old content and the dialog stays open with
    // every entry, to be saved again.
    m_services.school.saveHolidays(dialog.list());
    showHoliday(m_services.school.dayStateNow().holiday);
    dialog.accept();
}

} // namespace tavren
