#include "bells/BellLog.h"

#include "core/Logging.h"
#include "core/TimeText.h"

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

// The day, the period and the bell of a timetable cell.
QString cellName(const QString& dayName, int row, int column) {
    return dayName + QStringLiteral(" period ") + QString::number(row + 1) + QLatin1Char(' ') +
           bellName(column);
}

QString quoted(const QString& soundName) {
    return QLatin1Char('"') + soundName + QLatin1Char('"');
}

} // namespace

void logScheduledBell(const QTime& time, const QString& dayName, int row, int column,
                      const QString& soundName) {
    qCInfo(lcBell).noquote() << timeText(time) << "scheduled bell" << cellName(dayName, row, column)
                             << quoted(soundName);
}

void logMissedBell(const QTime& time, const QString& dayName, int row, int column,
                   const std::optional<QString>& soundName, qint64 jumpSeconds) {
    QString bell = cellName(dayName, row, column);
    if (soundName)
        bell += QLatin1Char(' ') + quoted(*soundName);
    qCInfo(lcBell).noquote() << timeText(time) << "missed bell" << bell
                             << QStringLiteral("(clock jumped %1 s)").arg(jumpSeconds);
}

void logManualBell(const QTime& time, const QString& soundName) {
    qCInfo(lcBell).noquote() << timeText(time) << "manual bell" << soundName;
}

void logAnnouncement(const QTime& time, const QString& soundName) {
    qCInfo(lcBell).noquote() << timeText(time) << "announcement" << soundName;
}

void logHoliday(const QTime& time, const QTime& from, const QString& name) {
    const QString off =
        from.isValid() ? QStringLiteral("no scheduled bells from %1 today:").arg(timeText(from))
                       : QStringLiteral("no scheduled bells today:");
    qCInfo(lcBell).noquote() << timeText(time) << off << "holiday" << quoted(name);
}

} // namespace tavren
