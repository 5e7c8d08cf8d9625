/*
 * Builds the timetable area once, at fixed pixel positions, then forwards calls for a weekday to
 * that day's grid. Every per-day method finds its grid through view, which indexes m_dayViews by
 * the day's tab index. So showDay, refresh, cellText and setDrawRule use the same mapping the
 * constructor filled. The buttons' clicks are passed on as this widget's signals.
 */
#include "window/TimetableRegion.h"

#include "bells/Week.h"
#include "grid/TimetableView.h"
#include "timetable/DayTable.h"
#include "window/DayTabStyle.h"
#include "window/LayoutParts.h"
#include "window/WindowFonts.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace tavren {
namespace {

const QColor kButtonFace(0xF0, 0xF0, 0xF0);

// Makes a white strip that fills its own background. Because the strips are created after the
// tabs, they lie above them.
QWidget* whiteStrip(QWidget* parent, const char* name, QRect geometry) {
    auto* strip = place(new QWidget(parent), name, geometry);
    setColour(strip, QPalette::Window, Qt::white);
    strip->setAutoFillBackground(true);
    return strip;
}

} // namespace

TimetableRegion::TimetableRegion(Week& week, QWidget* parent)
    : QWidget(parent) {
    const QRect area(8, 213, 377, 395);
    place(this, "timetables", area);
    // The panel covers the region's whole rectangle, starting at its own origin.
    m_panel = panel(this, "timetablePanel", QRect(QPoint(0, 0), area.size()), kGreen);
    m_unlockButton = button(m_panel, "unlockButton", QStringLiteral("Ayarları Değiştir"),
                            QRect(27, 344, 153, 35), buttonFont(), QStringLiteral("tools"), 24);
    m_saveButton = button(m_panel, "saveButton", QStringLiteral("Ayarları Kaydet"),
                          QRect(194, 344, 153, 35), buttonFont(), QStringLiteral("diskette"), 24);
    setColour(m_unlockButton, QPalette::ButtonText, Qt::black);
    setColour(m_saveButton, QPalette::ButtonText, Qt::black);

    m_dayTabs = place(new QTabWidget(this), "dayTabs", QRect(29, 12, 318, 332));
    auto* pageStyle = new DayTabStyle;
    // setStyle does not take ownership of a style, so the tab widget becomes its parent and
    // deletes it. The tab bar needs the style set as well, because a widget's style does not pass
    // to its children.
    pageStyle->setParent(m_dayTabs);
    m_dayTabs->setStyle(pageStyle);
    m_dayTabs->tabBar()->setStyle(pageStyle);
    // With no scroll buttons and no eliding, every caption must fit the bar whole.
    m_dayTabs->setUsesScrollButtons(false);
    m_dayTabs->setElideMode(Qt::ElideNone);
    m_dayTabs->setCursor(Qt::PointingHandCursor);
    setColour(m_dayTabs, QPalette::Window, kButtonFace);
    for (const DayInfo& day : dayTable()) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("dayPage%1").arg(day.tabIndex + 1));
        // Only the tab bar shows the pointing hand, because each page turns the cursor back into
        // an arrow.
        sheet->setCursor(Qt::ArrowCursor);
        m_dayTabs->addTab(sheet, day.tabCaption);
        auto* grid = new TimetableView(week.day(day), sheet);
        grid->setObjectName(QStringLiteral("dayView%1").arg(day.tabIndex + 1));
        grid->setGeometry(32, 14, 264, 290);
        grid->setFont(windowFont(tahoma(), 13));
        // Each grid goes into the slot of its tab index. For example, tab index 0 fills slot 0 and
        // is named dayView1.
        m_dayViews[static_cast<std::size_t>(day.tabIndex)] = grid;
    }

    // The strip is 264 pixels wide, as wide as each grid.
    QWidget* headings = whiteStrip(this, "bellHeadings", QRect(65, 36, 264, 16));
    const QFont headingFont = windowFont(msSansSerif(), 11, true);
    label(headings, QStringLiteral("entryHeading"), QStringLiteral("Giriş"), 32, 1, headingFont);
    label(headings, QStringLiteral("teacherHeading"), QStringLiteral("Öğretmen"), 104, 1,
          headingFont);
    label(headings, QStringLiteral("exitHeading"), QStringLiteral("Çıkış"), 203, 1, headingFont);
    QWidget* numbers = whiteStrip(this, "periodNumbers", QRect(41, 36, 24, 305));
    const std::array<int, 16> periodTops = {19,  36,  54,  72,  90,  108, 126, 144,
                                            161, 179, 197, 215, 233, 251, 269, 287};
    for (int period = 1; period <= 16; ++period) {
        // The numbers end at x 22, beside their grid rows.
        const int x = period < 10 ? 13 : 7;
        QLabel* number = label(numbers, QStringLiteral("periodNumber%1").arg(period),
                               QStringLiteral("%1.").arg(period), x,
                               periodTops[static_cast<std::size_t>(period - 1)], font());
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
        number->resize(22 - x, number->height());
    }

    connect(m_unlockButton, &QPushButton::clicked, this, &TimetableRegion::unlockRequested);
    connect(m_saveButton, &QPushButton::clicked, this, &TimetableRegion::saveRequested);
}

void TimetableRegion::showDay(const DayInfo& day) {
    m_dayTabs->setCurrentIndex(day.tabIndex);
}

void TimetableRegion::refresh(const DayInfo& day) {
    view(day).refresh();
}

QString TimetableRegion::cellText(const DayInfo& day, int row, int column) const {
    return view(day).cellText(row, column);
}

void TimetableRegion::setUnlocked(bool on) {
    // Unlocked, a single cell can be focused and edited; locked, a click selects a whole row.
    for (TimetableView* grid : m_dayViews) {
        grid->setEditingEnabled(on);
        grid->setSingleCellSelection(on);
    }
}

void TimetableRegion::setDrawRule(const DrawRule& rule) {
    for (const DayInfo& day : dayTable()) {
        // Each grid gets its own hook, which passes that grid's weekday to the shared rule. The
        // rule is copied into every hook, so one rule colours all days and can still tell them
        // apart.
        view(day).setDrawHook(
            [rule, &day](int row, int column, CellStyle& style) { rule(day, row, column, style); });
    }
}

void TimetableRegion::setPanelColour(const QColor& colour) {
    m_panel->setColor(colour);
}

QWidget* TimetableRegion::joinTabOrder(QWidget* previous) {
    // The tab control itself is no stop: through its tab bar, which it hands the focus to, it
    // would be a second one where the layout made it, after the last button.
    m_dayTabs->setFocusProxy(nullptr);
    m_dayTabs->setFocusPolicy(Qt::NoFocus);
    std::vector<QWidget*> order = {m_dayTabs->tabBar()};
    order.insert(order.end(), m_dayViews.begin(), m_dayViews.end());
    order.insert(order.end(), {m_unlockButton, m_saveButton});
    return chainTabOrder(previous, order);
}

TimetableView& TimetableRegion::view(const DayInfo& day) const {
    // at() throws std::out_of_range for a tab index beyond the array. A tab index of -1 converts
    // to a huge unsigned value and throws too.
    return *m_dayViews.at(static_cast<std::size_t>(day.tabIndex));
}

} // namespace tavren
