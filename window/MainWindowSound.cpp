#include "window/MainWindow.h"

#include "school/School.h"
#include "sound/Announcements.h"
#include "window/AnnouncementsRegion.h"

namespace tavren {

void MainWindow::ringEntryBell() {
    m_services.school.ringByHand(QStringLiteral("zil1.mp3"));
}

void MainWindow::ringTeacherBell() {
    m_services.school.ringByHand(QStringLiteral("zil2.mp3"));
}

void MainWindow::ringExitBell() {
    m_services.school.ringByHand(QStringLiteral("zil3.mp3"));
}

void MainWindow::stopSound() {
    m_services.school.stopByHand();
}

void MainWindow::playAnnouncement() {
    // The sound stops before the list is read: with no announcement selected, "Anons Et" still
    // silences what plays.
    m_services.school.stopSound();
    m_services.school.announce(QStringLiteral("anonslar/") + m_announcements->chosen());
}

void MainWindow::fillAnnouncementList() {
    m_announcements->fill(listAnnouncements(QStringLiteral("anonslar")));
}

} // namespace tavren
