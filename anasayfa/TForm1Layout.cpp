/*
 * Builds every control of the main window at fixed pixel positions, with their fonts, colours and
 * pictures, through small factories that name, place and style each kind of widget. Siblings
 * created later draw in front of earlier ones, so the creation order below sets which control
 * covers which. The seven grid views are made one per entry of the day table, each under that
 * day's tab, and stored in the form's grid pointers by tab index. Every control pointer is null
 * until this runs, so the wiring and the handlers need it first.
 */
#include "anasayfa/AnalogClock.h"
#include "anasayfa/Banner.h"
#include "anasayfa/ClickableLabel.h"
#include "anasayfa/OuterSizeFit.h"
#include "anasayfa/PageControlStyle.h"
#include "anasayfa/Panel.h"
#include "anasayfa/Publisher.h"
#include "anasayfa/TForm1.h"
#include "anasayfa/TiledListBox.h"
#include "anasayfa/UpDown.h"
#include "anasayfa/WindowFonts.h"
#include "bells/Week.h"
#include "core/AppTitle.h"
#include "resources/Pictures.h"
#include "timetable/DayTable.h"
#include "timetable/TimetableView.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace tavren {
namespace {

// These are only the starting colours: the panels and the window background can be repainted later
// with setColor or a palette change.
const QColor kBackground(0xFA, 0xDD, 0x87);
const QColor kOrange(0xFF, 0x80, 0x00);
const QColor kGreen(0xB1, 0xCE, 0x11);
const QColor kButtonFace(0xF0, 0xF0, 0xF0);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

QString msSansSerif() {
    return QStringLiteral("MS Sans Serif");
}
QString verdana() {
    return QStringLiteral("Verdana");
}
QString tahoma() {
    return QStringLiteral("Tahoma");
}

// Changes one role of the palette and sets the palette back, which leaves the other roles as they
// were. A plain widget also needs autoFillBackground for a Window colour to show.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

// Returns the widget as its own type, so a call can build, place and assign it in one expression.
template <typename W> W* place(W* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// A label sized to its text; it draws on its parent's background.
template <typename L = QLabel>
L* label(QWidget* parent, const QString& name, const QString& text, int x, int y, const QFont& font,
         const QColor& colour = QColor()) {
    // The template lets the same steps build a ClickableLabel. A default, invalid colour leaves
    // the inherited text colour in place.
    auto* l = new L(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    if (colour.isValid())
        setColour(l, QPalette::WindowText, colour);
    l->move(x, y);
    // The size is taken after the font and text are set, so it fits the text in that font.
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect geometry,
                    const QFont& font, const QString& pictureName, int pictureSide) {
    auto* b = place(new QPushButton(text, parent), name, geometry.x(), geometry.y(),
                    geometry.width(), geometry.height());
    b->setFont(font);
    const QSize side(pictureSide, pictureSide);
    // The picture is requested square at the given side, so 24 gives a 24 by 24 icon, drawn at
    // that same size.
    b->setIcon(QIcon(picture(pictureName, side)));
    b->setIconSize(side);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

Panel* panel(QWidget* parent, const char* name, QRect geometry, const QColor& colour,
             Panel::Bevel bevel = Panel::Bevel::RaisedSunken, int bevelWidth = 3) {
    // By default the panel has a raised outer bevel and a sunken inner one, 3 pixels apart. Its
    // colour also becomes the palette's Window role, which its children inherit.
    auto* p = place(new Panel(parent, bevel, bevelWidth), name, geometry.x(), geometry.y(),
                    geometry.width(), geometry.height());
    p->setColor(colour);
    return p;
}

// A blue rule with a thin black outline.
QFrame* rule(QWidget* parent, const char* name, int x, int y) {
    // At 3 pixels high, a one-pixel plain box leaves a single row of the blue Window colour inside
    // the black outline.
    auto* frame = place(new QFrame(parent), name, x, y, 125, 3);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    setColour(frame, QPalette::WindowText, Qt::black);
    setColour(frame, QPalette::Window, kBlue);
    frame->setAutoFillBackground(true);
    return frame;
}

// A header box: bold red text in the middle.
QLineEdit* headerBox(QWidget* parent, const char* name, int x) {
    // The boxes sit at y 46, just under the rules, which run from y 41 to 43.
    auto* edit = place(new QLineEdit(parent), name, x, 46, 125, 24);
    edit->setFont(windowFont(msSansSerif(), 15, true));
    edit->setAlignment(Qt::AlignCenter);
    setColour(edit, QPalette::Text, kRed);
    return edit;
}

QWidget* whiteStrip(QWidget* parent, const char* name, QRect geometry) {
    auto* strip = place(new QWidget(parent), name, geometry.x(), geometry.y(), geometry.width(),
                        geometry.height());
    setColour(strip, QPalette::Window, Qt::white);
    // Without this, the white Window colour would not be painted, and the strip would show what
    // lies behind it.
    strip->setAutoFillBackground(true);
    return strip;
}

QToolButton* colourButton(QWidget* parent, const char* name, int x, const QString& pictureName) {
    // All colour buttons sit at y 144 in their panel. They are 47 by 35, with a 32 by 24 icon that
    // is not square.
    auto* b = place(new QToolButton(parent), name, x, 144, 47, 35);
    const QSize side(32, 24);
    b->setIcon(QIcon(picture(pictureName, side)));
    b->setIconSize(side);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

void TForm1::buildLayout() {
    // This runs before the first font is set on any control below.
    installFontSubstitutions();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Merdis - Tavren Programı  Ver : 10.08.2013"));
    setWindowIcon(bellIcon());
    setFont(windowFont(msSansSerif(), 11));
    setColour(this, QPalette::Window, kBackground);
    setAutoFillBackground(true);
    // The client area is sized here, 971 by 632. The outer size, 990 by 670, goes to OuterSizeFit,
    // and FormCreate later resizes to it.
    resize(kClientWidth, kClientHeight);
    new OuterSizeFit(this, QSize(kOuterWidth, kOuterHeight));

    const QFont captionFont = windowFont(verdana(), 19, true);
    const QFont titleFont = windowFont(verdana(), 21, true);
    const QFont buttonFont = windowFont(msSansSerif(), 13, true);
    const QFont bigButtonFont = windowFont(msSansSerif(), 19, true);
    const QFont countdownFont = windowFont(msSansSerif(), 19, true);

    // Header: the corner ribbon, then date, day and clock boxes under their captions.
    Image1 = place(new QLabel(this), "Image1", -7, -19, 100, 102);
    // The label starts at -7, -19, and the picture is aligned top left, so 7 pixels of the ribbon
    // are cut off at the left and 19 at the top.
    Image1->setPixmap(picture(QStringLiteral("ribbon"), QSize(100, 100)));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1 =
        label(this, QStringLiteral("Label1"), QStringLiteral("Tarih"), 146, 16, captionFont, kNavy);
    Label82 =
        label(this, QStringLiteral("Label82"), QStringLiteral("Gün"), 303, 16, captionFont, kNavy);
    Label83 =
        label(this, QStringLiteral("Label83"), QStringLiteral("Saat"), 450, 16, captionFont, kNavy);
    // The rules start 150 pixels apart, at the same x values as the header boxes, so each box
    // lines up under its caption's rule.
    Shape1 = rule(this, "Shape1", 113, 41);
    Shape2 = rule(this, "Shape2", 263, 41);
    Shape3 = rule(this, "Shape3", 413, 41);
    Edit2 = headerBox(this, "Edit2", 113);
    Edit3 = headerBox(this, "Edit3", 263);
    Edit4 = headerBox(this, "Edit4", 413);

    // Daily text.
    Panel5 = panel(this, "Panel5", QRect(8, 76, 629, 131), kGreen);
    Label81 = label(Panel5, QStringLiteral("Label81"), QStringLiteral("Günün incisi"), 265, 7,
                    windowFont(verdana(), 15, true), kNavy);
    Label88 = label(Panel5, QStringLiteral("Label88"), QStringLiteral("Sayi"), 546, 10,
                    windowFont(msSansSerif(), 11));
    UpDown1 = place(new UpDown(Panel5), "UpDown1", 569, 7, 48, 18);
    cxRichEdit1 = place(new QTextEdit(Panel5), "cxRichEdit1", 3, 27, 617, 95);
    cxRichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Timetable area: the seven weekday tabs in front of their panel, the headings and period
    // numbers on white strips in front of the tabs, the two editing buttons below.
    Panel1 = panel(this, "Panel1", QRect(8, 213, 377, 395), kGreen);
    BitBtn9 = button(Panel1, "BitBtn9", QStringLiteral("Ayarları Değiştir"),
                     QRect(27, 344, 153, 35), buttonFont, QStringLiteral("tools"), 24);
    BitBtn1 = button(Panel1, "BitBtn1", QStringLiteral("Ayarları Kaydet"), QRect(194, 344, 153, 35),
                     buttonFont, QStringLiteral("diskette"), 24);
    setColour(BitBtn9, QPalette::ButtonText, Qt::black);
    setColour(BitBtn1, QPalette::ButtonText, Qt::black);
    // Being created after Panel1 is what puts the tabs in front of it. Created earlier, they would
    // be hidden behind the panel.
    PageControl1 = place(new QTabWidget(this), "PageControl1", 37, 225, 318, 332);
    // Parenting the style to the tab widget deletes it along with the widget, since setStyle does
    // not take ownership. The tab bar needs its own setStyle call, because a widget's style does
    // not pass to its children.
    auto* pageStyle = new PageControlStyle;
    pageStyle->setParent(PageControl1);
    PageControl1->setStyle(pageStyle);
    PageControl1->tabBar()->setStyle(pageStyle);
    // With no scroll buttons and no eliding, all seven tab captions show in full.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);
    PageControl1->setCursor(Qt::PointingHandCursor);
    setColour(PageControl1, QPalette::Window, kButtonFace);
    std::array<TimetableView**, 7> views = {
        &cxGrid1TableView1, &cxGrid2TableView2, &cxGrid3TableView3, &cxGrid4TableView4,
        &cxGrid5TableView5, &cxGrid6TableView6, &cxGrid7TableView7};
    // Tabs are appended in day-table order, but sheets and grids are stored by tabIndex. The table
    // must therefore list the days in tabIndex order for the tab widget's current index to match
    // view() and selectToday.
    for (const DayInfo& day : dayTable()) {
        const auto i = static_cast<std::size_t>(day.tabIndex);
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(day.tabIndex + 1));
        sheet->setCursor(Qt::ArrowCursor);
        PageControl1->addTab(sheet, day.tabCaption);
        TabSheets[i] = sheet;
        auto* grid = new TimetableView(m_services.week.day(day), sheet);
        // A single arg fills both %1 markers, so tabIndex 0 gives cxGrid1TableView1.
        grid->setObjectName(QStringLiteral("cxGrid%1TableView%1").arg(day.tabIndex + 1));
        grid->setGeometry(32, 14, 264, 290);
        grid->setFont(windowFont(tahoma(), 13));
        *views[i] = grid;
    }
    // The white strips are created after the tab widget, so they cover it.
    GroupBox2 = whiteStrip(this, "GroupBox2", QRect(73, 249, 264, 16));
    const QFont headingFont = windowFont(msSansSerif(), 11, true);
    label(GroupBox2, QStringLiteral("GroupBox2Giris"), QStringLiteral("Giriş"), 32, 1, headingFont);
    label(GroupBox2, QStringLiteral("GroupBox2Ogretmen"), QStringLiteral("Öğretmen"), 104, 1,
          headingFont);
    label(GroupBox2, QStringLiteral("GroupBox2Cikis"), QStringLiteral("Çıkış"), 203, 1,
          headingFont);
    GroupBox1 = whiteStrip(this, "GroupBox1", QRect(49, 249, 24, 305));
    // The tops are mostly 18 pixels apart, with a step of 17 after the first and eighth numbers,
    // so each number sits beside its grid row.
    const std::array<int, 16> periodTops = {19,  36,  54,  72,  90,  108, 126, 144,
                                            161, 179, 197, 215, 233, 251, 269, 287};
    for (int period = 1; period <= 16; ++period) {
        // The numbers end at x 22, beside their grid rows.
        const int x = period < 10 ? 13 : 7;
        QLabel* number = label(GroupBox1, QStringLiteral("GroupBox1Period%1").arg(period),
                               QStringLiteral("%1.").arg(period), x,
                               periodTops[static_cast<std::size_t>(period - 1)], font());
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // The width is 22 less the start, so right alignment makes every number end at the same x.
        // Period 5, for example, is 9 wide from x 13, and period 12 is 15 wide from x 7.
        number->resize(22 - x, number->height());
    }

    // Manual bells: the countdown in front of its panel, the colour buttons, the title and the
    // four bell buttons.
    Panel2 = panel(this, "Panel2", QRect(391, 213, 246, 395), kGreen);
    Panel4 =
        panel(this, "Panel4", QRect(410, 233, 207, 121), kOrange, Panel::Bevel::SunkenSunken, 5);
    Label76 = label(Panel4, QStringLiteral("Label76"), QStringLiteral("Zilin çalmasına "), 27, 16,
                    countdownFont, kNavy);
    Label77 = label(Panel4, QStringLiteral("Label77"), QStringLiteral("00:00:00"), 62, 46,
                    countdownFont, Qt::white);
    // The countdown sits in the middle of its panel whatever time it shows.
    Label77->setAlignment(Qt::AlignCenter);
    // The width is the panel's width less twice the left offset, which gives equal margins: in the
    // 207-pixel panel, 62 pixels each side leaves the label 83 wide.
    Label77->resize(Panel4->width() - 2 * Label77->x(), Label77->height());
    Label80 = label(Panel4, QStringLiteral("Label80"), QStringLiteral("kaldı"), 81, 76,
                    countdownFont, kNavy);
    SpeedButton1 = colourButton(Panel2, "SpeedButton1", 50, QStringLiteral("swatches1"));
    SpeedButton2 = colourButton(Panel2, "SpeedButton2", 144, QStringLiteral("swatches2"));
    Panel7 = panel(this, "Panel7", QRect(412, 398, 205, 47), kOrange);
    Label5 = label(Panel7, QStringLiteral("Label5"), QStringLiteral("Manuel Zil Çal"), 19, 8,
                   titleFont, kNavy);
    const QString bell = QStringLiteral("button-bell");
    BitBtn3 = button(Panel2, "BitBtn3", QStringLiteral("Giriş Zili Çal"), QRect(18, 235, 206, 36),
                     buttonFont, bell, 24);
    BitBtn4 = button(Panel2, "BitBtn4", QStringLiteral("Öğretmen Zili Çal"),
                     QRect(18, 271, 206, 36), buttonFont, bell, 24);
    BitBtn5 = button(Panel2, "BitBtn5", QStringLiteral("Çıkış Zili Çal"), QRect(18, 307, 206, 36),
                     buttonFont, bell, 24);
    BitBtn6 = button(Panel2, "BitBtn6", QStringLiteral("Durdur"), QRect(18, 344, 206, 36),
                     buttonFont, QStringLiteral("cross"), 24);

    // Right column: banner and clock, the announcements and the two window buttons.
    Panel6 = panel(this, "Panel6", QRect(646, 5, 314, 309), Qt::white);
    ShockwaveFlash2 = place(new Banner(Panel6), "ShockwaveFlash2", 7, 7, 295, 85);
    // The clock's parent is the window, not Panel6, so its position is in window coordinates. It
    // lies over Panel6 and is created after it, so it draws in front.
    ShockwaveFlash1 =
        place(new AnalogClock(m_services.clock, this), "ShockwaveFlash1", 655, 100, 295, 206);
    Panel3 = panel(this, "Panel3", QRect(646, 316, 314, 45), kOrange);
    Label53 = label(Panel3, QStringLiteral("Label53"), QStringLiteral("Anonslar"), 99, 7, titleFont,
                    kNavy);
    ListBox1 = place(new TiledListBox(this), "ListBox1", 646, 360, 313, 165);
    BitBtn7 = button(this, "BitBtn7", QStringLiteral("Anons Et"), QRect(645, 524, 315, 38),
                     buttonFont, bell, 24);
    BitBtn8 = button(this, "BitBtn8", QStringLiteral("GİZLE"), QRect(645, 563, 150, 45),
                     bigButtonFont, QStringLiteral("hide"), 32);
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("ÇIKIŞ"), QRect(810, 563, 150, 45),
                     bigButtonFont, QStringLiteral("exit"), 32);

    // Bottom left: the publisher's link, and a notice that shows only in a taller window.
    QFont linkFont = windowFont(tahoma(), 13);
    linkFont.setUnderline(true);
    Label33 = label<ClickableLabel>(this, QStringLiteral("Label33"), publisherAddressText(), 16,
                                    610, linkFont, kBlue);
    Label33->setCursor(Qt::PointingHandCursor);
    // At y 687 it lies below the 632-pixel client height, so it shows only when the window is made
    // taller.
    Label32 = label(this, QStringLiteral("Label32"),
                    QStringLiteral("Tavren okul zili programı - %1").arg(publisherAddressText()),
                    16, 687, windowFont(msSansSerif(), 13), Qt::black);

    // Hidden working controls.
    Edit1 = place(new QLineEdit(QStringLiteral("Saat"), this), "Edit1", 0, 0, 0, 0);
    Edit1->hide();

    // Components without a visible part.
    PopupActionBar1 = new QMenu(this);
    PopupActionBar1->setObjectName(QStringLiteral("PopupActionBar1"));
    // Both actions are kept in form fields so the wiring can connect them to their handlers.
    ProgramA1 = PopupActionBar1->addAction(QStringLiteral("Programı Aç"));
    ProgramA1->setObjectName(QStringLiteral("ProgramA1"));
    k1 = PopupActionBar1->addAction(QStringLiteral("Çıkış"));
    k1->setObjectName(QStringLiteral("k1"));
    TrayIcon1 = new QSystemTrayIcon(bellIcon(), this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->setToolTip(applicationTitle());
    TrayIcon1->setContextMenu(PopupActionBar1);
    // The icon is shown at once, whether or not the window is visible.
    TrayIcon1->show();
    // By default this asks the toolkit whether a system tray exists. Because the answer comes
    // through a std::function, it can be replaced after construction.
    hasNotificationArea = [] {
        return QSystemTrayIcon::isSystemTrayAvailable();
    };

    // The window opens with the announcement list in focus rather than a text box: a caret
    // blinking all day in the date box would only cost time.
    ListBox1->setFocus();
}

} // namespace tavren
