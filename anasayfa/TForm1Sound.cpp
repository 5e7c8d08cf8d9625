#include "anasayfa/TForm1.h"

#include "core/AppError.h"
#include "bells/BellEngine.h"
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

void TForm1::BitBtn3Click() {
    toEngine([](BellEngine& engine) { engine.ringByHand(QStringLiteral("zil1.mp3")); });
}

void TForm1::BitBtn4Click() {
    toEngine([](BellEngine& engine) { engine.ringByHand(QStringLiteral("zil2.mp3")); });
}

void TForm1::BitBtn5Click() {
    toEngine([](BellEngine& engine) { engine.ringByHand(QStringLiteral("zil3.mp3")); });
}

void TForm1::BitBtn7Click() {
    // The sound stops before the list is read: with no announcement selected, "Anons Et" still
    // silences what plays.
    toEngine([](BellEngine& engine) { engine.stopSound(); });
    const QString announcement = QStringLiteral("anonslar/") + selectedItemText(*ListBox1);
    toEngine([announcement](BellEngine& engine) { engine.announce(announcement); });
}

void TForm1::fillAnnouncementList() {
    ListBox1->addItems(listAnnouncements(QStringLiteral("anonslar")));
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

} // namespace tavren
