/*
 * Writes one info line to the bell category for each sound played, time first; noquote keeps
 * quotes off the sound name.
 */
#include "sound/SoundLog.h"

#include "core/Clock.h"
#include "core/Logging.h"

namespace tavren {

void logManualBell(const QTime& time, const QString& soundName) {
    qCInfo(lcBell).noquote() << timeText(time) << "manual bell" << soundName;
}

void logAnnouncement(const QTime& time, const QString& soundName) {
    qCInfo(lcBell).noquote() << timeText(time) << "announcement" << soundName;
}

} // namespace tavren
