#include "anasayfa/TForm1.h"

#include "core/AppError.h"
#include "core/Clock.h"
#include "sound/Announcements.h"
#include "sound/SoundLog.h"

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

void TForm1::BitBtn3Click() {
    PlayFile(QStringLiteral("zil1.mp3"));
    logManualBell(m_services.clock.now().time(), QStringLiteral("zil1.mp3"));
}

void TForm1::BitBtn4Click() {
    PlayFile(QStringLiteral("zil2.mp3"));
    logManualBell(m_services.clock.now().time(), QStringLiteral("zil2.mp3"));
}

void TForm1::BitBtn5Click() {
    PlayFile(QStringLiteral("zil3.mp3"));
    logManualBell(m_services.clock.now().time(), QStringLiteral("zil3.mp3"));
}

void TForm1::BitBtn7Click() {
    StopPlayback();
    const QString announcement = QStringLiteral("anonslar/") + selectedItemText(*ListBox1);
    PlayFile(announcement);
    logAnnouncement(m_services.clock.now().time(), announcement);
}

void TForm1::fillAnnouncementList() {
    ListBox1->addItems(listAnnouncements(QStringLiteral("anonslar")));
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

} // namespace tavren
