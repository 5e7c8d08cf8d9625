#include "core/AppTitle.h"
#include "grid/TimetableView.h"
#include "resources/Pictures.h"
#include "school/School.h"
#include "window/AnnouncementsRegion.h"
#include "window/ClickableLabel.h"
#include "window/ClockRegion.h"
#include "window/CountdownRegion.h"
#include "window/DailyTextRegion.h"
#include "window/HeaderRegion.h"
#include "window/LayoutParts.h"
#include "window/MainWindow.h"
#include "window/ManualBellsRegion.h"
#include "window/OuterSizeFit.h"
#include "window/Publisher.h"
#include "window/TimetableRegion.h"
#include "window/WindowFonts.h"

#include <QPushButton>

namespace tavren {

void MainWindow::buildLayout() {
    installFontSubstitutions();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Merdis - Tavren Programı  Ver : 10.08.2013"));
    setWindowIcon(bellIcon());
    setFont(windowFont(msSansSerif(), 11));
    setColour(this, QPalette::Window, QColor(0xFA, 0xDD, 0x87));
    setAutoFillBackground(true);
    resize(kClientWidth, kClientHeight);
    new OuterSizeFit(this, QSize(kOuterWidth, kOuterHeight));

    // The regions in the order they overlap: a later one lies in front of an earlier one (the
    // text of the day in front of the ribbon, the countdown in front of the manual bells' panel).
    m_header = new HeaderRegion(this);
    m_dailyText = new DailyTextRegion(this);
    m_timetables = new TimetableRegion(m_services.school.week(), this);
    m_manualBells = new ManualBellsRegion(this);
    m_countdown = new CountdownRegion(this);
    m_clock = new ClockRegion(m_services.clock, this);
    m_announcements = new AnnouncementsRegion(this);

    // The window's own buttons under the announcements.
    const QFont bigButtonFont = windowFont(msSansSerif(), 19, true);
    m_hideButton = button(this, "hideButton", QStringLiteral("GİZLE"), QRect(645, 563, 150, 45),
                          bigButtonFont, QStringLiteral("hide"), 32);
    m_quitButton = button(this, "quitButton", QStringLiteral("ÇIKIŞ"), QRect(810, 563, 150, 45),
                          bigButtonFont, QStringLiteral("exit"), 32);

    // Bottom left: the publisher's link, and a notice that shows only in a taller window.
    QFont linkFont = windowFont(tahoma(), 13);
    linkFont.setUnderline(true);
    m_publisherLink = label<ClickableLabel>(this, QStringLiteral("publisherLink"),
                                            publisherAddressText(), 16, 610, linkFont, kBlue);
    m_publisherLink->setCursor(Qt::PointingHandCursor);
    label(this, QStringLiteral("publisherNotice"),
          QStringLiteral("Tavren okul zili programı - %1").arg(publisherAddressText()), 16, 687,
          windowFont(msSansSerif(), 13), Qt::black);

    buildTray();
    setFocusOrder();
    // The window opens with the announcement list in focus rather than a text box: a caret
    // blinking all day in the date box would only cost time.
    m_announcements->focusList();
}

void MainWindow::setFocusOrder() {
    // Tab follows the window's regions from the top left to the bottom right: the header, the
    // text of the day, the timetables (the tabs, the day's grid, then the buttons under them),
    // the manual bells and the right column.
    QWidget* last = m_header->joinTabOrder(nullptr);
    last = m_dailyText->joinTabOrder(last);
    last = m_timetables->joinTabOrder(last);
    last = m_manualBells->joinTabOrder(last);
    last = m_announcements->joinTabOrder(last);
    chainTabOrder(last, {m_hideButton, m_quitButton});
}

} // namespace tavren
