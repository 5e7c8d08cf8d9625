/*
 * Builds the announcements part of the window: an orange title panel, a list of announcement names
 * and a button whose click is passed on as announceRequested. fill loads the names and selects the
 * first, so chosen normally has a current row. chosen throws AppError when no row is current, for
 * example after fill with an empty list. joinTabOrder links the list and then the button after the
 * given widget.
 */
#include "window/AnnouncementsRegion.h"

#include "core/AppError.h"
#include "window/LayoutParts.h"
#include "window/TiledListBox.h"

#include <QPushButton>

namespace tavren {

AnnouncementsRegion::AnnouncementsRegion(QWidget* parent)
    : QWidget(parent) {
    place(this, "announcements", QRect(645, 316, 315, 246));
    m_titlePanel = panel(this, "announcementTitlePanel", QRect(1, 0, 314, 45), kOrange);
    label(m_titlePanel, QStringLiteral("announcementTitle"), QStringLiteral("Anonslar"), 99, 7,
          titleFont(), kNavy);
    m_list = place(new TiledListBox(this), "announcementList", QRect(1, 44, 313, 165));
    m_announceButton =
        button(this, "announceButton", QStringLiteral("Anons Et"), QRect(0, 208, 315, 38),
               buttonFont(), QStringLiteral("button-bell"), 24);
    connect(m_announceButton, &QPushButton::clicked, this, &AnnouncementsRegion::announceRequested);
}

void AnnouncementsRegion::fill(const QStringList& names) {
    // addItems appends, so a second fill adds to the names already listed instead of replacing
    // them.
    m_list->addItems(names);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

QString AnnouncementsRegion::chosen() const {
    const int index = m_list->currentRow();
    // With no selection currentRow is -1, so the message reads "List index out of bounds (-1)".
    if (index < 0 || index >= m_list->count())
        throw AppError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_list->item(index)->text();
}

void AnnouncementsRegion::setTitleColour(const QColor& colour) {
    m_titlePanel->setColor(colour);
}

void AnnouncementsRegion::focusList() {
    m_list->setFocus();
}

QWidget* AnnouncementsRegion::joinTabOrder(QWidget* previous) {
    return chainTabOrder(previous, {m_list, m_announceButton});
}

} // namespace tavren
