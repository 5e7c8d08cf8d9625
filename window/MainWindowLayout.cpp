#include "core/AppTitle.h"
#include "grid/TimetableView.h"
#include "resources/Pictures.h"
#include "school/School.h"
#include "timetable/DayTable.h"
#include "window/AnalogClock.h"
#include "window/Banner.h"
#include "window/ClickableLabel.h"
#include "window/DailyTextBox.h"
#include "window/DayTabStyle.h"
#include "window/MainWindow.h"
#include "window/OuterSizeFit.h"
#include "window/Panel.h"
#include "window/Publisher.h"
#include "window/TiledListBox.h"
#include "window/UpDown.h"
#include "window/WindowFonts.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <vector>

namespace tavren {
namespace {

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

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

template <typename W> W* place(W* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// A label sized to its text; it draws on its parent's background.
template <typename L = QLabel>
L* label(QWidget* parent, const QString& name, const QString& text, int x, int y, const QFont& font,
         const QColor& colour = QColor()) {
    auto* l = new L(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    if (colour.isValid())
        setColour(l, QPalette::WindowText, colour);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect geometry,
                    const QFont& font, const QString& pictureName, int pictureSide) {
    auto* b = place(new QPushButton(text, parent), name, geometry.x(), geometry.y(),
                    geometry.width(), geometry.height());
    b->setFont(font);
    const QSize side(pictureSide, pictureSide);
    b->setIcon(QIcon(picture(pictureName, side)));
    b->setIconSize(side);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

Panel* panel(QWidget* parent, const char* name, QRect geometry, const QColor& colour,
             Panel::Bevel bevel = Panel::Bevel::RaisedSunken, int bevelWidth = 3) {
    auto* p = place(new Panel(parent, bevel, bevelWidth), name, geometry.x(), geometry.y(),
                    geometry.width(), geometry.height());
    p->setColor(colour);
    return p;
}

// A blue rule with a thin black outline.
QFrame* rule(QWidget* parent, const char* name, int x, int y) {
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
    strip->setAutoFillBackground(true);
    return strip;
}

// A button that shows only a picture says in its tooltip and accessible name what it does.
void sayWhatItDoes(QWidget& button, const QString& purpose) {
    button.setToolTip(purpose);
    button.setAccessibleName(purpose);
}

// A colour button shows only a picture; its tooltip and accessible name say what it recolours.
QToolButton* colourButton(QWidget* parent, const char* name, int x, const QString& pictureName,
                          const QString& purpose) {
    auto* b = place(new QToolButton(parent), name, x, 144, 47, 35);
    sayWhatItDoes(*b, purpose);
    const QSize side(32, 24);
    b->setIcon(QIcon(picture(pictureName, side)));
    b->setIconSize(side);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

void MainWindow::buildLayout() {
    installFontSubstitutions();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Merdis - Tavren Programı  Ver : 10.08.2013"));
    setWindowIcon(bellIcon());
    setFont(windowFont(msSansSerif(), 11));
    setColour(this, QPalette::Window, kBackground);
    setAutoFillBackground(true);
    resize(kClientWidth, kClientHeight);
    new OuterSizeFit(this, QSize(kOuterWidth, kOuterHeight));

    const QFont captionFont = windowFont(verdana(), 19, true);
    const QFont titleFont = windowFont(verdana(), 21, true);
    const QFont buttonFont = windowFont(msSansSerif(), 13, true);
    const QFont bigButtonFont = windowFont(msSansSerif(), 19, true);
    const QFont countdownFont = windowFont(msSansSerif(), 19, true);

    // Header: the corner ribbon, then date, day and clock boxes under their captions.
    ribbon = place(new QLabel(this), "ribbon", -7, -19, 100, 102);
    ribbon->setPixmap(picture(QStringLiteral("ribbon"), QSize(100, 100)));
    ribbon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dateCaption = label(this, QStringLiteral("dateCaption"), QStringLiteral("Tarih"), 146, 16,
                        captionFont, kNavy);
    dayCaption = label(this, QStringLiteral("dayCaption"), QStringLiteral("Gün"), 303, 16,
                       captionFont, kNavy);
    timeCaption = label(this, QStringLiteral("timeCaption"), QStringLiteral("Saat"), 450, 16,
                        captionFont, kNavy);
    dateRule = rule(this, "dateRule", 113, 41);
    dayRule = rule(this, "dayRule", 263, 41);
    timeRule = rule(this, "timeRule", 413, 41);
    dateBox = headerBox(this, "dateBox", 113);
    dayBox = headerBox(this, "dayBox", 263);
    timeBox = headerBox(this, "timeBox", 413);

    // Daily text.
    dailyTextPanel = panel(this, "dailyTextPanel", QRect(8, 76, 629, 131), kGreen);
    dailyTextTitle =
        label(dailyTextPanel, QStringLiteral("dailyTextTitle"), QStringLiteral("Günün incisi"), 265,
              7, windowFont(verdana(), 15, true), kNavy);
    dailyTextNumber = label(dailyTextPanel, QStringLiteral("dailyTextNumber"),
                            QStringLiteral("Sayi"), 546, 10, windowFont(msSansSerif(), 11));
    dailyTextPager = place(new UpDown(dailyTextPanel), "dailyTextPager", 569, 7, 48, 18);
    sayWhatItDoes(*dailyTextPager->leftArrow(), QStringLiteral("Önceki günün yazısı"));
    sayWhatItDoes(*dailyTextPager->rightArrow(), QStringLiteral("Sonraki günün yazısı"));
    dailyTextView = place(new DailyTextBox(dailyTextPanel), "dailyTextView", 3, 27, 617, 95);
    dailyTextView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Timetable area: the seven weekday tabs in front of their panel, the headings and period
    // numbers on white strips in front of the tabs, the two editing buttons below.
    timetablePanel = panel(this, "timetablePanel", QRect(8, 213, 377, 395), kGreen);
    unlockButton = button(timetablePanel, "unlockButton", QStringLiteral("Ayarları Değiştir"),
                          QRect(27, 344, 153, 35), buttonFont, QStringLiteral("tools"), 24);
    saveButton = button(timetablePanel, "saveButton", QStringLiteral("Ayarları Kaydet"),
                        QRect(194, 344, 153, 35), buttonFont, QStringLiteral("diskette"), 24);
    setColour(unlockButton, QPalette::ButtonText, Qt::black);
    setColour(saveButton, QPalette::ButtonText, Qt::black);
    dayTabs = place(new QTabWidget(this), "dayTabs", 37, 225, 318, 332);
    auto* pageStyle = new DayTabStyle;
    pageStyle->setParent(dayTabs);
    dayTabs->setStyle(pageStyle);
    dayTabs->tabBar()->setStyle(pageStyle);
    dayTabs->setUsesScrollButtons(false);
    dayTabs->setElideMode(Qt::ElideNone);
    dayTabs->setCursor(Qt::PointingHandCursor);
    setColour(dayTabs, QPalette::Window, kButtonFace);
    for (const DayInfo& day : dayTable()) {
        const auto i = static_cast<std::size_t>(day.tabIndex);
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("dayPage%1").arg(day.tabIndex + 1));
        sheet->setCursor(Qt::ArrowCursor);
        dayTabs->addTab(sheet, day.tabCaption);
        dayPages[i] = sheet;
        auto* grid = new TimetableView(m_services.school.week().day(day), sheet);
        grid->setObjectName(QStringLiteral("dayView%1").arg(day.tabIndex + 1));
        grid->setGeometry(32, 14, 264, 290);
        grid->setFont(windowFont(tahoma(), 13));
        dayViews[i] = grid;
    }
    bellHeadings = whiteStrip(this, "bellHeadings", QRect(73, 249, 264, 16));
    const QFont headingFont = windowFont(msSansSerif(), 11, true);
    label(bellHeadings, QStringLiteral("entryHeading"), QStringLiteral("Giriş"), 32, 1,
          headingFont);
    label(bellHeadings, QStringLiteral("teacherHeading"), QStringLiteral("Öğretmen"), 104, 1,
          headingFont);
    label(bellHeadings, QStringLiteral("exitHeading"), QStringLiteral("Çıkış"), 203, 1,
          headingFont);
    periodNumbers = whiteStrip(this, "periodNumbers", QRect(49, 249, 24, 305));
    const std::array<int, 16> periodTops = {19,  36,  54,  72,  90,  108, 126, 144,
                                            161, 179, 197, 215, 233, 251, 269, 287};
    for (int period = 1; period <= 16; ++period) {
        // The numbers end at x 22, beside their grid rows.
        const int x = period < 10 ? 13 : 7;
        QLabel* number = label(periodNumbers, QStringLiteral("periodNumber%1").arg(period),
                               QStringLiteral("%1.").arg(period), x,
                               periodTops[static_cast<std::size_t>(period - 1)], font());
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
        number->resize(22 - x, number->height());
    }

    // Manual bells: the countdown in front of its panel, the colour buttons, the title and the
    // four bell buttons.
    manualBellPanel = panel(this, "manualBellPanel", QRect(391, 213, 246, 395), kGreen);
    countdownPanel = panel(this, "countdownPanel", QRect(410, 233, 207, 121), kOrange,
                           Panel::Bevel::SunkenSunken, 5);
    countdownIntro = label(countdownPanel, QStringLiteral("countdownIntro"),
                           QStringLiteral("Zilin çalmasına "), 27, 16, countdownFont, kNavy);
    countdownLabel = label(countdownPanel, QStringLiteral("countdownLabel"),
                           QStringLiteral("00:00:00"), 62, 46, countdownFont, Qt::white);
    // The countdown sits in the middle of its panel whatever time it shows.
    countdownLabel->setAlignment(Qt::AlignCenter);
    countdownLabel->resize(countdownPanel->width() - 2 * countdownLabel->x(),
                           countdownLabel->height());
    countdownOutro = label(countdownPanel, QStringLiteral("countdownOutro"),
                           QStringLiteral("kaldı"), 81, 76, countdownFont, kNavy);
    backgroundColourButton =
        colourButton(manualBellPanel, "backgroundColourButton", 50, QStringLiteral("swatches1"),
                     QStringLiteral("Pencere ve başlık rengini değiştir"));
    panelColourButton =
        colourButton(manualBellPanel, "panelColourButton", 144, QStringLiteral("swatches2"),
                     QStringLiteral("Panel rengini değiştir"));
    manualBellTitlePanel = panel(this, "manualBellTitlePanel", QRect(412, 398, 205, 47), kOrange);
    manualBellTitle = label(manualBellTitlePanel, QStringLiteral("manualBellTitle"),
                            QStringLiteral("Manuel Zil Çal"), 19, 8, titleFont, kNavy);
    const QString bell = QStringLiteral("button-bell");
    entryBellButton = button(manualBellPanel, "entryBellButton", QStringLiteral("Giriş Zili Çal"),
                             QRect(18, 235, 206, 36), buttonFont, bell, 24);
    teacherBellButton =
        button(manualBellPanel, "teacherBellButton", QStringLiteral("Öğretmen Zili Çal"),
               QRect(18, 271, 206, 36), buttonFont, bell, 24);
    exitBellButton = button(manualBellPanel, "exitBellButton", QStringLiteral("Çıkış Zili Çal"),
                            QRect(18, 307, 206, 36), buttonFont, bell, 24);
    stopButton = button(manualBellPanel, "stopButton", QStringLiteral("Durdur"),
                        QRect(18, 344, 206, 36), buttonFont, QStringLiteral("cross"), 24);

    // Right column: banner and clock, the announcements and the two window buttons.
    pictureFrame = panel(this, "pictureFrame", QRect(646, 5, 314, 309), Qt::white);
    banner = place(new Banner(pictureFrame), "banner", 7, 7, 295, 85);
    analogClock = place(new AnalogClock(m_services.clock, this), "analogClock", 655, 100, 295, 206);
    announcementTitlePanel =
        panel(this, "announcementTitlePanel", QRect(646, 316, 314, 45), kOrange);
    announcementTitle = label(announcementTitlePanel, QStringLiteral("announcementTitle"),
                              QStringLiteral("Anonslar"), 99, 7, titleFont, kNavy);
    announcementList = place(new TiledListBox(this), "announcementList", 646, 360, 313, 165);
    announceButton = button(this, "announceButton", QStringLiteral("Anons Et"),
                            QRect(645, 524, 315, 38), buttonFont, bell, 24);
    hideButton = button(this, "hideButton", QStringLiteral("GİZLE"), QRect(645, 563, 150, 45),
                        bigButtonFont, QStringLiteral("hide"), 32);
    quitButton = button(this, "quitButton", QStringLiteral("ÇIKIŞ"), QRect(810, 563, 150, 45),
                        bigButtonFont, QStringLiteral("exit"), 32);

    // Bottom left: the publisher's link, and a notice that shows only in a taller window.
    QFont linkFont = windowFont(tahoma(), 13);
    linkFont.setUnderline(true);
    publisherLink = label<ClickableLabel>(this, QStringLiteral("publisherLink"),
                                          publisherAddressText(), 16, 610, linkFont, kBlue);
    publisherLink->setCursor(Qt::PointingHandCursor);
    publisherNotice =
        label(this, QStringLiteral("publisherNotice"),
              QStringLiteral("Tavren okul zili programı - %1").arg(publisherAddressText()), 16, 687,
              windowFont(msSansSerif(), 13), Qt::black);

    // Components without a visible part.
    trayMenu = new QMenu(this);
    trayMenu->setObjectName(QStringLiteral("trayMenu"));
    openAction = trayMenu->addAction(QStringLiteral("Programı Aç"));
    openAction->setObjectName(QStringLiteral("openAction"));
    recordAction = trayMenu->addAction(QStringLiteral("Zil Kaydı…"));
    recordAction->setObjectName(QStringLiteral("recordAction"));
    recordAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    addAction(recordAction);
    quitAction = trayMenu->addAction(QStringLiteral("Çıkış"));
    quitAction->setObjectName(QStringLiteral("quitAction"));
    // Asked as the icon is made, when the toolkit makes the same choice.
    trayKind = currentTrayKind();
    trayIcon = new QSystemTrayIcon(bellIcon(), this);
    trayIcon->setObjectName(QStringLiteral("trayIcon"));
    trayIcon->setToolTip(applicationTitle());
    trayIcon->setContextMenu(trayMenu);
    trayIcon->show();
    hasNotificationArea = [] {
        return QSystemTrayIcon::isSystemTrayAvailable();
    };

    setFocusOrder();
    // The window opens with the announcement list in focus rather than a text box: a caret
    // blinking all day in the date box would only cost time.
    announcementList->setFocus();
}

void MainWindow::setFocusOrder() {
    // Tab follows the window's regions from the top left to the bottom right: the header, the
    // text of the day, the timetables (the tabs, the day's grid, then the buttons under them),
    // the manual bells and the right column.
    // Controls made of several take their parts in turn; only the grid of the tab shown takes
    // the focus. The tab control itself is no stop: through its tab bar, which it hands the
    // focus to, it would be a second one where the layout made it, after the last button.
    dayTabs->setFocusProxy(nullptr);
    dayTabs->setFocusPolicy(Qt::NoFocus);
    std::vector<QWidget*> order = {dateBox,
                                   dayBox,
                                   timeBox,
                                   dailyTextPager->leftArrow(),
                                   dailyTextPager->rightArrow(),
                                   dailyTextView,
                                   dayTabs->tabBar()};
    order.insert(order.end(), dayViews.begin(), dayViews.end());
    order.insert(order.end(), {unlockButton, saveButton, backgroundColourButton, panelColourButton,
                               entryBellButton, teacherBellButton, exitBellButton, stopButton,
                               announcementList, announceButton, hideButton, quitButton});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace tavren
