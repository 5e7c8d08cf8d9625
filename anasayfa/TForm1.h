#pragma once

#include "anasayfa/FormServices.h"
#include "bells/BellTrigger.h"
#include "core/ErrorGuard.h"
#include "core/TextBuffer.h"
#include "timetable/CellStyle.h"

#include <QWidget>
#include <array>
#include <functional>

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
class SecondTimer;
class TimetableView;
class UpDown;

// The program's one window. It keeps the names its controls and handlers have always had; each
// handler reads like the steps it carries out and leaves the work to code that knows nothing of
// the window. Every event reaches its handler through the one error guard.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOuterWidth = 990;
    static constexpr int kOuterHeight = 670;
    static constexpr int kClientWidth = 971;
    static constexpr int kClientHeight = 632;

    explicit TForm1(FormServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Start-up and shutdown.
    void FormCreate();
    void FormActivate();
    void FormDestroy();

    // The timers.
    void Timer1Timer();
    void Timer2Timer();

    // Timetable editing and saving.
    void BitBtn9Click();
    void BitBtn1Click();

    // Manual bells, "Durdur" and announcements.
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();

    // The side panels.
    void UpDown1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();

    // Visibility and the notification icon.
    void BitBtn8Click();
    void BitBtn2Click();
    void TrayIcon1DblClick();
    void ProgramA1Click();
    void k1Click();
    void WMUser();
    void Label33Click();

    // Per-cell drawing of the seven grid views.
    void cxGrid1TableView1CustomDrawCell(int row, int column, CellStyle& style);
    void cxGrid2TableView2CustomDrawCell(int row, int column, CellStyle& style);
    void cxGrid3TableView3CustomDrawCell(int row, int column, CellStyle& style);
    void cxGrid4TableView4CustomDrawCell(int row, int column, CellStyle& style);
    void cxGrid5TableView5CustomDrawCell(int row, int column, CellStyle& style);
    void cxGrid6TableView6CustomDrawCell(int row, int column, CellStyle& style);
    void cxGrid7TableView7CustomDrawCell(int row, int column, CellStyle& style);

    // The grid view of a weekday.
    TimetableView* view(const DayInfo& day) const;
    ErrorGuard& guard() { return m_guard; }
    const FormServices& services() const { return m_services; }

    // Header.
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label82 = nullptr;
    QLabel* Label83 = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    QFrame* Shape3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;

    // Daily text.
    Panel* Panel5 = nullptr;
    QLabel* Label81 = nullptr;
    QLabel* Label88 = nullptr;
    UpDown* UpDown1 = nullptr;
    QTextEdit* cxRichEdit1 = nullptr;

    // Timetable area.
    Panel* Panel1 = nullptr;
    QPushButton* BitBtn9 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    std::array<QWidget*, 7> TabSheets{};
    TimetableView* cxGrid1TableView1 = nullptr;
    TimetableView* cxGrid2TableView2 = nullptr;
    TimetableView* cxGrid3TableView3 = nullptr;
    TimetableView* cxGrid4TableView4 = nullptr;
    TimetableView* cxGrid5TableView5 = nullptr;
    TimetableView* cxGrid6TableView6 = nullptr;
    TimetableView* cxGrid7TableView7 = nullptr;
    QWidget* GroupBox1 = nullptr;
    QWidget* GroupBox2 = nullptr;

    // Manual bells and countdown.
    Panel* Panel2 = nullptr;
    Panel* Panel4 = nullptr;
    QLabel* Label76 = nullptr;
    QLabel* Label77 = nullptr;
    QLabel* Label80 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    Panel* Panel7 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;

    // Right column.
    Panel* Panel6 = nullptr;
    QWidget* ShockwaveFlash1 = nullptr;
    QWidget* ShockwaveFlash2 = nullptr;
    Panel* Panel3 = nullptr;
    QLabel* Label53 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // Bottom left.
    ClickableLabel* Label33 = nullptr;
    QLabel* Label32 = nullptr;

    // Hidden working controls.
    QLineEdit* Edit1 = nullptr;
    TextBuffer Memo1;
    TextBuffer Memo2;
    TextBuffer Memo3;
    TextBuffer Memo4;

    // Components without a visible part.
    SecondTimer* Timer1 = nullptr;
    SecondTimer* Timer2 = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr;
    QMenu* PopupActionBar1 = nullptr;
    QAction* ProgramA1 = nullptr;
    QAction* k1 = nullptr;
    QColorDialog* ColorDialog1 = nullptr;

    // 1 while the timetables are unlocked for editing.
    int SettingsEditing = 0;
    // The day box's text as the day tracker found it at its latest tick.
    QString LastDayName;
    // Whether this instance left its single-instance mark.
    bool InstanceAtom = false;

    // Side panels: tests answer the colour dialog through this; while it is empty the dialog
    // runs modally and the user answers it.
    std::function<bool(QColorDialog&)> executeColorDialog;

    // Visibility: whether the desktop has a notification area to hide the window in.
    std::function<bool()> hasNotificationArea;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Builds every control at its place (TForm1Layout.cpp).
    void buildLayout();
    // Connects every event to its handler through the guard (TForm1Wiring.cpp).
    void wireEvents();
    // Runs a handler inside the error guard.
    void guarded(const std::function<void()>& handler) { m_guard.run(handler); }

    // Start-up steps.
    void refuseSecondInstance();
    void selectToday();
    void loadDailyTextAtStart();
    void loadTimetables();
    void fillAnnouncementList();

    void PlayFile(const QString& name);
    void StopPlayback();

    // The per-cell drawing rule shared by the seven views.
    void drawCell(const DayInfo& day, int row, int column, CellStyle& style);

    FormServices m_services;
    ErrorGuard m_guard;
    bool m_activated = false;
    bool m_destroyed = false;

    // Bell engine (TForm1Bells.cpp): the trigger's memory and the ringing steps of a tick.
    BellTrigger m_bellTrigger;
    void ringTick(const BellTrigger::Tick& due);
    void logMissedBells(const QDate& date, const MissedSpan& missed);
    void ringSecond(const QDateTime& second);
    void ringBell(const DayInfo& day, int row, int column, const QTime& time);

    // Visibility: shows the window in its state, in front of the others unless minimised.
    void showInFront();
};

} // namespace tavren
