#include "core/AppTitle.h"
#include "core/Clock.h"
#include "school/School.h"
#include "window/FittingFont.h"
#include "window/HolidaysDialog.h"
#include "window/MainWindow.h"
#include "window/Panel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tavren {

void MainWindow::buildHolidayParts() {
    // The holiday face of the countdown panel, hidden until a holiday is in force: the title and
    // the name in the colour of the countdown's words (the white of its time is hard to read on
    // a light panel colour, and a name is longer than a time), over the panel's inner width.
    const int margin = 10;
    const int width = countdownPanel->width() - 2 * margin;
    holidayTitle = new QLabel(QStringLiteral("Bugün tatil"), countdownPanel);
    holidayTitle->setObjectName(QStringLiteral("holidayTitle"));
    holidayTitle->setFont(countdownIntro->font());
    holidayTitle->setPalette(countdownIntro->palette());
    holidayTitle->setAlignment(Qt::AlignCenter);
    holidayTitle->setGeometry(margin, countdownIntro->y(), width, countdownIntro->height());
    holidayName = new QLabel(countdownPanel);
    holidayName->setObjectName(QStringLiteral("holidayName"));
    holidayName->setPalette(countdownIntro->palette());
    holidayName->setAlignment(Qt::AlignCenter);
    holidayName->setWordWrap(true);
    const int nameTop = holidayTitle->geometry().bottom() + 6;
    holidayName->setGeometry(margin, nameTop, width, countdownPanel->height() - nameTop - margin);
    holidayTitle->hide();
    holidayName->hide();

    holidaysAction = new QAction(QStringLiteral("Tatil Günleri…"), this);
    holidaysAction->setObjectName(QStringLiteral("holidaysAction"));
    holidaysAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    holidaysAction->setShortcutContext(Qt::WindowShortcut);
    addAction(holidaysAction);
    trayMenu->insertAction(quitAction, holidaysAction);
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

void MainWindow::showHoliday(const std::optional<Holiday>& holiday) {
    if (holiday == m_holidayShown)
        return;
    m_holidayShown = holiday;
    const bool on = holiday.has_value();
    countdownIntro->setVisible(!on);
    countdownLabel->setVisible(!on);
    countdownOutro->setVisible(!on);
    holidayTitle->setVisible(on);
    holidayName->setVisible(on);
    if (!on) {
        trayIcon->setToolTip(applicationTitle());
        return;
    }
    holidayName->setFont(fittingFont(countdownLabel->font(), holiday->name, holidayName->size()));
    holidayName->setText(holiday->name);
    const QString named =
        holiday->name.isEmpty() ? QString() : QStringLiteral(": ") + holiday->name;
    trayIcon->setToolTip(applicationTitle() + QStringLiteral("\nBugün tatil") + named);
}

} // namespace tavren
