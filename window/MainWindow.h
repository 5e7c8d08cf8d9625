#pragma once

#include "bells/DayState.h"
#include "bells/DayTracker.h"
#include "core/ErrorGuard.h"
#include "core/TextBuffer.h"
#include "grid/CellStyle.h"
#include "window/HolidaysDialog.h"
#include "window/TrayKind.h"
#include "window/WindowServices.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QColorDialog;
class QMenu;
class QPushButton;
class QSystemTrayIcon;

namespace tavren {

struct DayInfo;
class AnnouncementsRegion;
class ClickableLabel;
class ClockRegion;
class CountdownRegion;
class DailyTextRegion;
class HeaderRegion;
class ManualBellsRegion;
class RecordView;
class TimetableRegion;

// The program's one window, composed of regions that each own their controls. Each handler reads
// like the steps it carries out and leaves the work to code that knows nothing of the window:
// the day models, the bells, loading and saving to the school service, which runs without it.
// Every event reaches its handler through the one error guard.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOuterWidth = 990;
    static constexpr int kOuterHeight = 670;
    static constexpr int kClientWidth = 971;
    static constexpr int kClientHeight = 632;

    explicit MainWindow(WindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: the school's loading steps and the window's own, then the bells.
    void startUp();
    // Paints the colours that start-up read from the two colour files, those it could read.
    void applyStoredColours();

    // The second tick of the bells: the time boxes, then the day.
    void onSecondTick(const DayState& state);
    void followToday(const QDate& date);

    // Timetable editing and saving.
    void unlockTimetables();
    void saveTimetables();

    // Manual bells, "Durdur" and announcements.
    void ringEntryBell();
    void ringTeacherBell();
    void ringExitBell();
    void stopSound();
    void playAnnouncement();

    // The side panels.
    void showPagedDailyText();
    void chooseBackgroundColour();
    void choosePanelColour();

    // Visibility and the notification icon.
    void hideWindow();
    void quitProgram();
    void showFromTray();
    void openFromTrayMenu();
    void quitFromTrayMenu();
    void restoreMinimised();
    void openPublisherPage();

    // "Zil Kaydı…": the view of the bell record, today's first.
    void showBellRecord();
    // Holidays: the dialog in which staff edit the list, and the saving of its list.
    void editHolidays();
    void saveHolidays(HolidaysDialog& dialog);

    // The per-cell drawing rule of the seven grid views: today's view is coloured from the
    // latest tick's time text, and its running period's entry cell writes the countdown.
    void drawCell(const DayInfo& day, int row, int column, CellStyle& style);

    ErrorGuard& guard() { return m_guard; }
    // The state the drawing rule reads, which the window shows nowhere of its own at the
    // midnight tick: the day last followed, the time text of the latest tick, and whether the
    // timetables are unlocked.
    const DayTracker& dayTracker() const { return m_dayTracker; }
    const QString& tickTime() const { return m_tickTime; }
    bool unlocked() const { return m_unlocked; }

    // The two colour files as last read or written.
    TextBuffer backgroundColourFile;
    TextBuffer panelColourFile;

    // Side panels: tests answer the colour dialog through this; while it is empty the dialog
    // runs modally and the user answers it.
    std::function<bool(QColorDialog&)> executeColorDialog;

    // Visibility: whether the desktop has a notification area to hide the window in.
    std::function<bool()> hasNotificationArea;
    // Visibility: the kind of notification area the icon is in, which decides how it is
    // activated.
    TrayKind trayKind = TrayKind::X11Embed;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Places the regions and the window's own controls (MainWindowLayout.cpp).
    void buildLayout();
    // The order in which Tab moves the focus through the controls.
    void setFocusOrder();
    // The notification icon and its menu, and their shortcuts in the window (MainWindowTray.cpp).
    void buildTray();
    // Connects every event to its handler through the guard (MainWindowWiring.cpp).
    void wireEvents();
    // Runs a handler inside the error guard.
    void guarded(const std::function<void()>& handler) { m_guard.run(handler); }

    // Start-up steps.
    void selectToday();
    void loadDailyTextAtStart();
    void fillAnnouncementList();
    // Reads the two colour files in turn; a failure stops the reading there.
    void readStoredColours();

    // Group 1: the window's background and the three heading panels.
    void paintBackground(const QColor& colour);
    // Group 2: the three large panels.
    void paintPanels(const QColor& colour);
    // Opens the one colour dialog on the colour last chosen in it (black at first); nothing
    // when the user cancels it.
    std::optional<QColor> chooseColour();

    // Shows the holiday in force, or the countdown when there is none.
    void showHoliday(const std::optional<Holiday>& holiday);
    // The icon's tooltip: the program's title, and the holiday in force if any.
    void showHolidayInTray(const std::optional<Holiday>& holiday);

    // Locks or unlocks the seven grids together.
    void setUnlocked(bool on);

    // Visibility: shows the window in its state, in front of the others unless minimised.
    void showInFront();

    WindowServices m_services;
    ErrorGuard& m_guard;
    bool m_activated = false;
    // The colours start-up read for group 1 and group 2, put on at the first activation.
    std::optional<QColor> m_storedBackgroundColour;
    std::optional<QColor> m_storedPanelColour;

    DayTracker m_dayTracker;
    QString m_tickTime = QStringLiteral("Saat");
    // True while the timetables are unlocked for editing.
    bool m_unlocked = false;
    std::optional<Holiday> m_holidayShown;

    // The regions, from the top left to the bottom right.
    HeaderRegion* m_header = nullptr;
    DailyTextRegion* m_dailyText = nullptr;
    TimetableRegion* m_timetables = nullptr;
    ManualBellsRegion* m_manualBells = nullptr;
    CountdownRegion* m_countdown = nullptr;
    ClockRegion* m_clock = nullptr;
    AnnouncementsRegion* m_announcements = nullptr;
    // The window's own buttons, and the publisher's link with a notice that shows only in a
    // taller window.
    QPushButton* m_hideButton = nullptr;
    QPushButton* m_quitButton = nullptr;
    ClickableLabel* m_publisherLink = nullptr;

    // Components without a visible part.
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
    QAction* m_openAction = nullptr;
    // "Zil Kaydı…" in the icon's menu, and its shortcut in the window.
    QAction* m_recordAction = nullptr;
    QAction* m_quitAction = nullptr;
    // "Tatil Günleri…", in the notification icon's menu and on the window's keyboard.
    QAction* m_holidaysAction = nullptr;
    QColorDialog* m_colourDialog = nullptr;
    // Made when first asked for.
    RecordView* m_recordView = nullptr;
    QPointer<HolidaysDialog> m_holidaysDialog;
};

} // namespace tavren
