/*
 * Connects the regions' requests, the window's buttons, the tray's actions and icon, and the
 * school's second tick to MainWindow's handlers, each run inside guarded, and installs the rule
 * that colours the timetable cells. It must run after buildLayout, since every sender it connects
 * to is made there.
 */
#include "grid/TimetableView.h"
#include "school/School.h"
#include "window/AnnouncementsRegion.h"
#include "window/ClickableLabel.h"
#include "window/DailyTextRegion.h"
#include "window/MainWindow.h"
#include "window/ManualBellsRegion.h"
#include "window/TimetableRegion.h"

#include <QAction>
#include <QPushButton>
#include <QSystemTrayIcon>

namespace tavren {

void MainWindow::wireEvents() {
    // Wraps a member handler without parameters so a signal of any signature calls it inside
    // guarded; the signal's own arguments, such as the checked flag of clicked, are dropped.
    const auto on = [this](auto* sender, auto signal, void (MainWindow::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };

    // The tick carries a DayState, so it needs its own lambda rather than on.
    connect(&m_services.school, &School::dayTicked, this,
            [this](const DayState& state) { guarded([&] { onSecondTick(state); }); });

    on(m_timetables, &TimetableRegion::unlockRequested, &MainWindow::unlockTimetables);
    on(m_timetables, &TimetableRegion::saveRequested, &MainWindow::saveTimetables);
    on(m_manualBells, &ManualBellsRegion::entryBellRequested, &MainWindow::ringEntryBell);
    on(m_manualBells, &ManualBellsRegion::teacherBellRequested, &MainWindow::ringTeacherBell);
    on(m_manualBells, &ManualBellsRegion::exitBellRequested, &MainWindow::ringExitBell);
    on(m_manualBells, &ManualBellsRegion::stopRequested, &MainWindow::stopSound);
    on(m_manualBells, &ManualBellsRegion::backgroundColourRequested,
       &MainWindow::chooseBackgroundColour);
    on(m_manualBells, &ManualBellsRegion::panelColourRequested, &MainWindow::choosePanelColour);
    on(m_announcements, &AnnouncementsRegion::announceRequested, &MainWindow::playAnnouncement);
    on(m_dailyText, &DailyTextRegion::paged, &MainWindow::showPagedDailyText);
    on(m_hideButton, &QPushButton::clicked, &MainWindow::hideWindow);
    on(m_quitButton, &QPushButton::clicked, &MainWindow::quitProgram);
    // The tray menu's open and quit items have their own handlers, which end in showInFront and
    // close.
    on(m_openAction, &QAction::triggered, &MainWindow::openFromTrayMenu);
    on(m_recordAction, &QAction::triggered, &MainWindow::showBellRecord);
    on(m_quitAction, &QAction::triggered, &MainWindow::quitFromTrayMenu);
    on(m_holidaysAction, &QAction::triggered, &MainWindow::editHolidays);
    on(m_publisherLink, &ClickableLabel::clicked, &MainWindow::openPublisherPage);

    // trayKind is read at each activation, and only the reasons activationShowsWindow accepts for
    // that kind bring the window forward.
    connect(m_trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (activationShowsWindow(reason, trayKind))
                    guarded([this] { showFromTray(); });
            });

    // The drawing rule swallows its own failures, so it runs outside the guard.
    m_timetables->setDrawRule([this](const DayInfo& day, int row, int column, CellStyle& style) {
        drawCell(day, row, column, style);
    });
}

} // namespace tavren
