#include "bells/BellLog.h"

#include "core/Clock.h"
#include "core/Logging.h"

namespace tavren {
namespace {

QString bellName(int column) {
    switch (column) {
    case 0:
        return QStringLiteral("entry");
    case 1:
        return QStringLiteral("teacher");
    default:
        return QStringLiteral("exit");
    }
}

} // namespace

void logScheduledBell(const QTime& time, const QString& dayName, int row, int column,
                      const QString& soundName) {
    qCInfo(lcBell).noquote() << timeText(time) << "scheduled bell" << dayName << "period" << row + 1
                             << bellName(column) << QLatin1Char('"') + soundName + QLatin1Char('"');
}

void logManualBell(const QTime& time, const QString& soundName) {
    qCInfo(lcBell).noquote() << timeText(time) << "manual bell" << soundName;
}

void logAnnouncement(const QTime& time, const QString& soundName) {
    qCInfo(lcBell).noquote() << timeText(time) << "announcement" << soundName;
}

} // namespace tavren
