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
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QColorDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace tavren {

struct DayInfo;
class ClickableLabel;
class Panel;
class RecordView;
class TimetableView;
class UpDown;

// The program's one window. Each handler reads like the steps it carries out and leaves the work
// to code that knows nothing of the window: the bells to the bell engine, which runs without
// it. Every event reaches its handler through the one error guard.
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
    // The holiday in force as the window shows it, if any.
    const std::optional<Holiday>& holidayShown() const { return m_holidayShown; }
    HolidaysDialog* holidaysDialog() const { return m_holidaysDialog; }

    // The per-cell drawing rule of the seven grid views: today's view is coloured from the
    // latest tick's time text, and its running period's entry cell writes the countdown.
    void drawCell(const DayInfo& day, int row, int column, CellStyle& style);

    // The grid view of a weekday.
    TimetableView* view(const DayInfo& day) const;
    ErrorGuard& guard() { return m_guard; }
    const DayTracker& dayTracker() const { return m_dayTracker; }
    // The time text of the latest tick, which the highlighting compares the bell times with.
    const QString& tickTime() const { return m_tickTime; }
    bool unlocked() const { return m_unlocked; }
    const WindowServices& services() const { return m_services; }

    // Header.
    QLabel* ribbon = nullptr;
    QLabel* dateCaption = nullptr;
    QLabel* dayCaption = nullptr;
    QLabel* timeCaption = nullptr;
    QFrame* dateRule = nullptr;
    QFrame* dayRule = nullptr;
    QFrame* timeRule = nullptr;
    QLineEdit* dateBox = nullptr;
    QLineEdit* dayBox = nullptr;
    QLineEdit* timeBox = nullptr;

    // Daily text.
    Panel* dailyTextPanel = nullptr;
    QLabel* dailyTextTitle = nullptr;
    QLabel* dailyTextNumber = nullptr;
    UpDown* dailyTextPager = nullptr;
    QTextEdit* dailyTextView = nullptr;

    // Timetable area.
    Panel* timetablePanel = nullptr;
    QPushButton* unlockButton = nullptr;
    QPushButton* saveButton = nullptr;
    QTabWidget* dayTabs = nullptr;
    std::array<QWidget*, 7> dayPages{};
    std::array<TimetableView*, 7> dayViews{};
    QWidget* periodNumbers = nullptr;
    QWidget* bellHeadings = nullptr;

    // Manual bells and countdown.
    Panel* manualBellPanel = nullptr;
    Panel* countdownPanel = nullptr;
    QLabel* countdownIntro = nullptr;
    QLabel* countdownLabel = nullptr;
    QLabel* countdownOutro = nullptr;
    // In place of the countdown while a holiday is in force: "Bugün tatil" over its name.
    QLabel* holidayTitle = nullptr;
    QLabel* holidayName = nullptr;
    QToolButton* backgroundColourButton = nullptr;
    QToolButton* panelColourButton = nullptr;
    Panel* manualBellTitlePanel = nullptr;
    QLabel* manualBellTitle = nullptr;
    QPushButton* entryBellButton = nullptr;
    QPushButton* teacherBellButton = nullptr;
    QPushButton* exitBellButton = nullptr;
    QPushButton* stopButton = nullptr;

    // Right column.
    Panel* pictureFrame = nullptr;
    QWidget* analogClock = nullptr;
    QWidget* banner = nullptr;
    Panel* announcementTitlePanel = nullptr;
    QLabel* announcementTitle = nullptr;
    QListWidget* announcementList = nullptr;
    QPushButton* announceButton = nullptr;
    QPushButton* hideButton = nullptr;
    QPushButton* quitButton = nullptr;

    // Bottom left.
    ClickableLabel* publisherLink = nullptr;
    QLabel* publisherNotice = nullptr;

    // The two colour files as last read or written.
    TextBuffer backgroundColourFile;
    TextBuffer panelColourFile;

    // Components without a visible part.
    QSystemTrayIcon* trayIcon = nullptr;
    QMenu* trayMenu = nullptr;
    QAction* openAction = nullptr;
    // "Zil Kaydı…" in the icon's menu, and its shortcut in the window.
    QAction* recordAction = nullptr;
    QAction* quitAction = nullptr;
    // "Tatil Günleri…", in the notification icon's menu and on the window's keyboard.
    QAction* holidaysAction = nullptr;
    QColorDialog* colourDialog = nullptr;
    // Made when first asked for.
    RecordView* recordView = nullptr;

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
    // Builds every control at its place (MainWindowLayout.cpp).
    void buildLayout();
    // The order in which Tab moves the focus through the controls.
    void setFocusOrder();
    // The holiday face of the countdown panel and the holiday list's entry
    // (MainWindowHolidays.cpp).
    void buildHolidayParts();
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

    // Shows the holiday in force, or the countdown when there is none.
    void showHoliday(const std::optional<Holiday>& holiday);

    // Locks or unlocks the seven grids together: editing, and single cells or whole rows.
    void setUnlocked(bool on);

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
    QPointer<HolidaysDialog> m_holidaysDialog;

    // Visibility: shows the window in its state, in front of the others unless minimised.
    void showInFront();
};

} // namespace tavren
