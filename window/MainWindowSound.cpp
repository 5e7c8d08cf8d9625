#include "window/MainWindow.h"

#include "core/AppError.h"
#include "school/School.h"
#include "sound/Announcements.h"

#include <QListWidget>

namespace tavren {
namespace {

// The text of the list's selected item; with none selected, the list's index error.
QString selectedItemText(const QListWidget& list) {
    const int index = list.currentRow();
    if (index < 0 || index >= list.count())
        throw AppError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return list.item(index)->text();
}

} // namespace

void MainWindow::ringEntryBell() {
    m_services.school.ringByHand(QStringLiteral("zil1.mp3"));
}

void MainWindow::ringTeacherBell() {
    m_services.school.ringByHand(QStringLiteral("zil2.mp3"));
}

void MainWindow::ringExitBell() {
    m_services.school.ringByHand(QStringLiteral("zil3.mp3"));
}

void MainWindow::playAnnouncement() {
    // The sound stops before the list is read: with no announcement selected, "Anons Et" still
    // silences what plays.
    m_services.school.stopSound();
    m_services.school.announce(QStringLiteral("anonslar/") + selectedItemText(*announcementList));
}

void MainWindow::fillAnnouncementList() {
    announcementList->addItems(listAnnouncements(QStringLiteral("anonslar")));
    if (announcementList->count() > 0)
        announcementList->setCurrentRow(0);
}

} // namespace tavren
