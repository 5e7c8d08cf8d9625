/*
 * Builds the daily text panel with a title, a day number, an UpDown pager and a text box, and
 * passes the pager's clicks on as paged. openOnDay prepares the box and loads the given day's
 * file. showPagedText keeps the pager between 1 and 31, updates the number and loads that day's
 * file.
 */
#include "window/DailyTextRegion.h"

#include "panels/DailyText.h"
#include "window/DailyTextBox.h"
#include "window/LayoutParts.h"
#include "window/UpDown.h"
#include "window/WindowFonts.h"

#include <QToolButton>

namespace tavren {

DailyTextRegion::DailyTextRegion(QWidget* parent)
    : QWidget(parent) {
    const QRect area(8, 76, 629, 131);
    place(this, "dailyText", area);
    m_panel = panel(this, "dailyTextPanel", QRect(QPoint(0, 0), area.size()), kGreen);
    label(m_panel, QStringLiteral("dailyTextTitle"), QStringLiteral("Günün incisi"), 265, 7,
          windowFont(verdana(), 15, true), kNavy);
    m_number = label(m_panel, QStringLiteral("dailyTextNumber"), QStringLiteral("Sayi"), 546, 10,
                     windowFont(msSansSerif(), 11));
    m_pager = place(new UpDown(m_panel), "dailyTextPager", QRect(569, 7, 48, 18));
    sayWhatItDoes(*m_pager->leftArrow(), QStringLiteral("Önceki günün yazısı"));
    sayWhatItDoes(*m_pager->rightArrow(), QStringLiteral("Sonraki günün yazısı"));
    m_view = place(new DailyTextBox(m_panel), "dailyTextView", QRect(3, 27, 617, 95));
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_pager, &UpDown::clicked, this, &DailyTextRegion::paged);
}

void DailyTextRegion::openOnDay(int day) {
    prepareDailyTextBox(*m_view);
    loadDailyText(*m_view, dailyTextFile(day));
    m_pager->setPosition(day);
    // The number is read back from the pager, not taken from day, so it shows whatever position
    // the pager actually holds.
    m_number->setText(QString::number(m_pager->position()));
}

void DailyTextRegion::showPagedText() {
    // A pager at 32 drops back to 31 and one at 0 goes up to 1 before any file is loaded, so
    // dailyTextFile is only asked for days 1 to 31.
    if (m_pager->position() > 31)
        m_pager->setPosition(31);
    if (m_pager->position() < 1)
        m_pager->setPosition(1);
    m_number->setText(QString::number(m_pager->position()));
    loadDailyText(*m_view, dailyTextFile(m_pager->position()));
}

void DailyTextRegion::setPanelColour(const QColor& colour) {
    m_panel->setColor(colour);
}

QWidget* DailyTextRegion::joinTabOrder(QWidget* previous) {
    return chainTabOrder(previous, {m_pager->leftArrow(), m_pager->rightArrow(), m_view});
}

} // namespace tavren
