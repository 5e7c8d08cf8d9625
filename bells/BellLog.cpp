#include "bells/BellLog.h"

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

QString quoted(const QString& soundName) {
    return QLatin1Char('"') + soundName + QLatin1Char('"');
}

} // namespace

QString scheduledBellLine(const QString& time, const QString& dayName, int row, int column,
                          const QString& soundName) {
    return QStringLiteral("%1 scheduled bell %2 period %3 %4 %5")
        .arg(time, dayName, QString::number(row + 1), bellName(column), quoted(soundName));
}

QString manualBellLine(const QString& time, int column, const QString& soundName) {
    return QStringLiteral("%1 manual bell %2 %3").arg(time, bellName(column), quoted(soundName));
}

QString announcementLine(const QString& time, const QString& soundName) {
    return QStringLiteral("%1 announcement %2").arg(time, quoted(soundName));
}

void logScheduledBell(const QString& time, const QString& dayName, int row, int column,
                      const QString& soundName) {
    qCInfo(lcBell).noquote() << scheduledBellLine(time, dayName, row, column, soundName);
}

void logManualBell(const QString& time, int column, const QString& soundName) {
    qCInfo(lcBell).noquote() << manualBellLine(time, column, soundName);
}

void logAnnouncement(const QString& time, const QString& soundName) {
    qCInfo(lcBell).noquote() << announcementLine(time, soundName);
}

} // namespace tavren
