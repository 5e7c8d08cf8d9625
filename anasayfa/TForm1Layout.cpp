#include "anasayfa/Panel.h"
#include "anasayfa/TForm1.h"
#include "anasayfa/UpDown.h"
#include "bells/SecondTimer.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableView.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace tavren {
namespace {

template <typename W> W* place(W* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                    int h) {
    return place(new QPushButton(text, parent), name, x, y, w, h);
}

} // namespace

void TForm1::buildLayout() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Merdis - Tavren Programı  Ver : 10.08.2013"));
    resize(kClientWidth, kClientHeight);

    // Header.
    Image1 = place(new QLabel(this), "Image1", -7, -19, 100, 102);
    Label1 = label(this, "Label1", QStringLiteral("Tarih"), 146, 16);
    Label82 = label(this, "Label82", QStringLiteral("Gün"), 303, 16);
    Label83 = label(this, "Label83", QStringLiteral("Saat"), 450, 16);
    Shape1 = place(new QFrame(this), "Shape1", 113, 41, 125, 3);
    Shape2 = place(new QFrame(this), "Shape2", 263, 41, 125, 3);
    Shape3 = place(new QFrame(this), "Shape3", 413, 41, 125, 3);
    Edit2 = place(new QLineEdit(this), "Edit2", 113, 46, 125, 24);
    Edit3 = place(new QLineEdit(this), "Edit3", 263, 46, 125, 24);
    Edit4 = place(new QLineEdit(this), "Edit4", 413, 46, 125, 24);

    // Daily text.
    Panel5 = place(new Panel(this), "Panel5", 8, 76, 629, 131);
    Label81 = label(Panel5, "Label81", QStringLiteral("Günün incisi"), 265, 7);
    Label88 = label(Panel5, "Label88", QStringLiteral("Sayi"), 546, 10);
    UpDown1 = place(new UpDown(Panel5), "UpDown1", 569, 7, 48, 18);
    cxRichEdit1 = place(new QTextEdit(Panel5), "cxRichEdit1", 3, 27, 617, 95);

    // Timetable area.
    Panel1 = place(new Panel(this), "Panel1", 8, 213, 377, 395);
    BitBtn9 = button(Panel1, "BitBtn9", QStringLiteral("Ayarları Değiştir"), 27, 344, 153, 35);
    BitBtn1 = button(Panel1, "BitBtn1", QStringLiteral("Ayarları Kaydet"), 194, 344, 153, 35);
    PageControl1 = place(new QTabWidget(this), "PageControl1", 37, 225, 318, 332);
    std::array<TimetableView**, 7> views = {
        &cxGrid1TableView1, &cxGrid2TableView2, &cxGrid3TableView3, &cxGrid4TableView4,
        &cxGrid5TableView5, &cxGrid6TableView6, &cxGrid7TableView7};
    for (const DayInfo& day : dayTable()) {
        const auto i = static_cast<std::size_t>(day.tabIndex);
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(day.tabIndex + 1));
        PageControl1->addTab(sheet, day.tabCaption);
        TabSheets[i] = sheet;
        auto* grid = new TimetableView(sheet);
        grid->setObjectName(QStringLiteral("cxGrid%1TableView%1").arg(day.tabIndex + 1));
        grid->setGeometry(32, 14, 264, 290);
        *views[i] = grid;
    }
    GroupBox2 = place(new QWidget(this), "GroupBox2", 73, 249, 264, 16);
    label(GroupBox2, "LabelGiris", QStringLiteral("Giriş"), 32, 1);
    label(GroupBox2, "LabelOgretmen", QStringLiteral("Öğretmen"), 104, 1);
    label(GroupBox2, "LabelCikis", QStringLiteral("Çıkış"), 203, 1);
    GroupBox1 = place(new QWidget(this), "GroupBox1", 49, 249, 24, 305);
    const std::array<int, 16> periodTops = {19,  36,  54,  72,  90,  108, 126, 144,
                                            161, 179, 197, 215, 233, 251, 269, 287};
    for (int period = 1; period <= 16; ++period) {
        const int x = period < 10 ? 13 : 7;
        label(GroupBox1, "LabelPeriod", QStringLiteral("%1.").arg(period), x,
              periodTops[static_cast<std::size_t>(period - 1)]);
    }

    // Manual bells and countdown.
    Panel2 = place(new Panel(this), "Panel2", 391, 213, 246, 395);
    Panel4 = place(new Panel(this, Panel::Bevel::SunkenSunken, 5), "Panel4", 410, 233, 207, 121);
    Label76 = label(Panel4, "Label76", QStringLiteral("Zilin çalmasına "), 27, 16);
    Label77 = label(Panel4, "Label77", QStringLiteral("00:00:00"), 62, 46);
    Label80 = label(Panel4, "Label80", QStringLiteral("kaldı"), 81, 76);
    SpeedButton1 = place(new QToolButton(Panel2), "SpeedButton1", 50, 144, 47, 35);
    SpeedButton2 = place(new QToolButton(Panel2), "SpeedButton2", 144, 144, 47, 35);
    Panel7 = place(new Panel(this), "Panel7", 412, 398, 205, 47);
    Label5 = label(Panel7, "Label5", QStringLiteral("Manuel Zil Çal"), 19, 8);
    BitBtn3 = button(Panel2, "BitBtn3", QStringLiteral("Giriş Zili Çal"), 18, 235, 206, 36);
    BitBtn4 = button(Panel2, "BitBtn4", QStringLiteral("Öğretmen Zili Çal"), 18, 271, 206, 36);
    BitBtn5 = button(Panel2, "BitBtn5", QStringLiteral("Çıkış Zili Çal"), 18, 307, 206, 36);
    BitBtn6 = button(Panel2, "BitBtn6", QStringLiteral("Durdur"), 18, 344, 206, 36);

    // Right column.
    Panel6 = place(new Panel(this), "Panel6", 646, 5, 314, 309);
    ShockwaveFlash2 = place(new QWidget(Panel6), "ShockwaveFlash2", 7, 7, 295, 85);
    ShockwaveFlash1 = place(new QWidget(this), "ShockwaveFlash1", 655, 100, 295, 206);
    Panel3 = place(new Panel(this), "Panel3", 646, 316, 314, 45);
    Label53 = label(Panel3, "Label53", QStringLiteral("Anonslar"), 99, 7);
    ListBox1 = place(new QListWidget(this), "ListBox1", 646, 360, 313, 165);
    BitBtn7 = button(this, "BitBtn7", QStringLiteral("Anons Et"), 645, 524, 315, 38);
    BitBtn8 = button(this, "BitBtn8", QStringLiteral("GİZLE"), 645, 563, 150, 45);
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("ÇIKIŞ"), 810, 563, 150, 45);

    // Bottom left.
    Label33 = label(this, "Label33", QStringLiteral("www.tavren.example.org"), 16, 610);
    Label32 = label(this, "Label32", QStringLiteral("Tavren okul zili programı"), 16, 687);

    // Hidden working controls.
    Edit1 = place(new QLineEdit(QStringLiteral("Saat"), this), "Edit1", 0, 0, 0, 0);
    Edit1->hide();

    // Components without a visible part.
    Timer1 = new SecondTimer(m_services.clock, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new SecondTimer(m_services.clock, this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    PopupActionBar1 = new QMenu(this);
    PopupActionBar1->setObjectName(QStringLiteral("PopupActionBar1"));
    ProgramA1 = PopupActionBar1->addAction(QStringLiteral("Programı Aç"));
    ProgramA1->setObjectName(QStringLiteral("ProgramA1"));
    k1 = PopupActionBar1->addAction(QStringLiteral("Çıkış"));
    k1->setObjectName(QStringLiteral("k1"));
    TrayIcon1 = new QSystemTrayIcon(this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->setContextMenu(PopupActionBar1);
    TrayIcon1->show();
}

} // namespace tavren
