/*
 * Connects the form's buttons, menu actions, tray icon, clickable label and the bell engine's
 * signals to the form's handlers, and gives each of the seven timetable grids its cell-drawing
 * hook. The button, action, label and tray handlers and the per-second tick all run inside
 * guarded; engine failures go to the guard's report directly. Lambda connections are never merged
 * by Qt, so calling wireEvents twice would run every handler twice per click.
 */
#include "anasayfa/ClickableLabel.h"
#include "anasayfa/TForm1.h"
#include "anasayfa/UpDown.h"
#include "bells/BellEngine.h"
#include "timetable/TimetableView.h"

#include <QAction>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QToolButton>

namespace tavren {

void TForm1::wireEvents() {
    // Connects one sender's signal to a handler with no parameters: any arguments the signal
    // carries are dropped, and the handler runs inside guarded. Sender and signal types are
    // deduced per call, so one helper serves push buttons, tool buttons, actions and the custom
    // widgets.
    const auto on = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };

    BellEngine& engine = m_services.engine;
    // The engine's tick hands the current time on to onSecondTick, guarded like the button
    // handlers.
    connect(&engine, &BellEngine::ticked, this,
            [this](const QDateTime& now) { guarded([&] { onSecondTick(now); }); });
    // A failure already arrives as a message, so it is passed to the guard's report rather than
    // run through guarded.
    connect(&engine, &BellEngine::failed, this,
            [this](const QString& message) { m_guard.report(message); });

    on(BitBtn9, &QPushButton::clicked, &TForm1::BitBtn9Click);
    on(BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
    on(BitBtn3, &QPushButton::clicked, &TForm1::BitBtn3Click);
    on(BitBtn4, &QPushButton::clicked, &TForm1::BitBtn4Click);
    on(BitBtn5, &QPushButton::clicked, &TForm1::BitBtn5Click);
    on(BitBtn6, &QPushButton::clicked, &TForm1::BitBtn6Click);
    on(BitBtn7, &QPushButton::clicked, &TForm1::BitBtn7Click);
    on(BitBtn8, &QPushButton::clicked, &TForm1::BitBtn8Click);
    on(BitBtn2, &QPushButton::clicked, &TForm1::BitBtn2Click);
    on(UpDown1, &UpDown::clicked, &TForm1::UpDown1Click);
    on(SpeedButton1, &QToolButton::clicked, &TForm1::SpeedButton1Click);
    on(SpeedButton2, &QToolButton::clicked, &TForm1::SpeedButton2Click);
    on(ProgramA1, &QAction::triggered, &TForm1::ProgramA1Click);
    on(k1, &QAction::triggered, &TForm1::k1Click);
    on(Label33, &ClickableLabel::clicked, &TForm1::Label33Click);

    connect(TrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Only a double click on the tray icon brings the window forward; single clicks,
                // middle clicks and the context menu do nothing here.
                if (reason == QSystemTrayIcon::DoubleClick)
                    guarded([this] { TrayIcon1DblClick(); });
            });

    // The drawing rule swallows its own failures, so the hooks run outside the guard.
    using Draw = void (TForm1::*)(int, int, CellStyle&);
    // Seven slots need seven pairs: a missing one would stay value-initialised, and the loop below
    // would call through a null grid.
    const std::array<std::pair<TimetableView*, Draw>, 7> draws = {{
        {cxGrid1TableView1, &TForm1::cxGrid1TableView1CustomDrawCell},
        {cxGrid2TableView2, &TForm1::cxGrid2TableView2CustomDrawCell},
        {cxGrid3TableView3, &TForm1::cxGrid3TableView3CustomDrawCell},
        {cxGrid4TableView4, &TForm1::cxGrid4TableView4CustomDrawCell},
        {cxGrid5TableView5, &TForm1::cxGrid5TableView5CustomDrawCell},
        {cxGrid6TableView6, &TForm1::cxGrid6TableView6CustomDrawCell},
        {cxGrid7TableView7, &TForm1::cxGrid7TableView7CustomDrawCell},
    }};
    for (const auto& [grid, draw] : draws) {
        // The member pointer is copied into the hook because draws is local and gone once
        // wireEvents returns.
        grid->setDrawHook([this, handler = draw](int row, int column, CellStyle& style) {
            (this->*handler)(row, column, style);
        });
    }
}

} // namespace tavren
