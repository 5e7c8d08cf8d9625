#include "grid/TimetableView.h"
#include "school/School.h"
#include "timetable/DayTable.h"
#include "window/ClickableLabel.h"
#include "window/MainWindow.h"
#include "window/UpDown.h"

#include <QAction>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QToolButton>

namespace tavren {

void MainWindow::wireEvents() {
    const auto on = [this](auto* sender, auto signal, void (MainWindow::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };

    connect(&m_services.school, &School::dayTicked, this,
            [this](const DayState& state) { guarded([&] { onSecondTick(state); }); });

    on(unlockButton, &QPushButton::clicked, &MainWindow::unlockTimetables);
    on(saveButton, &QPushButton::clicked, &MainWindow::saveTimetables);
    on(entryBellButton, &QPushButton::clicked, &MainWindow::ringEntryBell);
    on(teacherBellButton, &QPushButton::clicked, &MainWindow::ringTeacherBell);
    on(exitBellButton, &QPushButton::clicked, &MainWindow::ringExitBell);
    on(stopButton, &QPushButton::clicked, &MainWindow::stopSound);
    on(announceButton, &QPushButton::clicked, &MainWindow::playAnnouncement);
    on(hideButton, &QPushButton::clicked, &MainWindow::hideWindow);
    on(quitButton, &QPushButton::clicked, &MainWindow::quitProgram);
    on(dailyTextPager, &UpDown::clicked, &MainWindow::showPagedDailyText);
    on(backgroundColourButton, &QToolButton::clicked, &MainWindow::chooseBackgroundColour);
    on(panelColourButton, &QToolButton::clicked, &MainWindow::choosePanelColour);
    on(openAction, &QAction::triggered, &MainWindow::openFromTrayMenu);
    on(recordAction, &QAction::triggered, &MainWindow::showBellRecord);
    on(quitAction, &QAction::triggered, &MainWindow::quitFromTrayMenu);
    on(holidaysAction, &QAction::triggered, &MainWindow::editHolidays);
    on(publisherLink, &ClickableLabel::clicked, &MainWindow::openPublisherPage);

    connect(trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (activationShowsWindow(reason, trayKind))
                    guarded([this] { showFromTray(); });
            });

    // The drawing rule swallows its own failures, so the hooks run outside the guard.
    for (const DayInfo& day : dayTable()) {
        view(day)->setDrawHook([this, &day](int row, int column, CellStyle& style) {
            drawCell(day, row, column, style);
        });
    }
}

} // namespace tavren
