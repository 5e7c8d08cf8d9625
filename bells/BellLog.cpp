/*
 * Writes each bell event twice: an English line in the lcBell log category and a Turkish line in
 * the run's record through addToRecord. Private helpers name a timetable cell in either language
 * from a day name, a zero-based period row and a bell column. Each public function builds both
 * texts from the same arguments.
 */
#include "bells/BellLog.h"

#include "core/Excerpt.h"
#include "core/Logging.h"
#include "core/RecordWriter.h"
#include "core/TimeText.h"

namespace tavren {
namespace {

QString bellName(int column) {
    // Column 0 is the entry bell and column 1 the teacher's; every other column is read as the
    // exit bell.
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
    // Periods count from one: row 2, column 1 reads "period 3 teacher" after the day name.
    return dayName + QStringLiteral(" period ") + QString::number(row + 1) + QLatin1Char(' ') +
           bellName(column);
}

// The bell in the record's words.
QString recordBellName(int column) {
    switch (column) {
    case 0:
        return QStringLiteral("giriş");
    case 1:
        return QStringLiteral("öğretmen");
    default:
        return QStringLiteral("çıkış");
    }
}

// The cell in the record's words: "Pazartesi 1. ders giriş".
QString cellRecordName(const QString& dayName, int row, int column) {
    return QStringLiteral("%1 %2. ders %3")
        .arg(dayName, QString::number(row + 1), recordBellName(column));
}

QString quoted(const QString& soundName) {
    return QLatin1Char('"') + soundName + QLatin1Char('"');
}

} // namespace

void logScheduledBell(const QTime& time, const QString& dayName, int row, int column,
                      const QString& soundName) {
    qCInfo(lcBell).noquote() << timeText(time) << "scheduled bell" << cellName(dayName, row, column)
                             << quoted(soundName);
    // The record holds the sound name after the cell, without quotes.
    addToRecord(RecordKind::Bell, cellRecordName(dayName, row, column) + u' ' + soundName);
}

void logMissedBell(const QTime& time, const QString& dayName, int row, int column,
                   const std::optional<QString>& soundName, const MissedBecause& because) {
    QString bell = cellName(dayName, row, column);
    // This record line carries its own time, unlike the scheduled bell's.
    QString recorded = timeText(time) + u' ' + cellRecordName(dayName, row, column);
    // The sound name is optional, and both texts leave it out when there is none.
    if (soundName) {
        bell += QLatin1Char(' ') + quoted(*soundName);
        recorded += u' ' + *soundName;
    }
    // A valid overtaking time names the bell that rang in this one's place; otherwise the miss is
    // put down to a clock jump of jumpSeconds.
    const bool overtaken = because.overtakenByBellOf.isValid();
    const QString why = overtaken ? QStringLiteral("(overtaken by the bell of %1)")
                                        .arg(timeText(because.overtakenByBellOf))
                                  : QStringLiteral("(clock jumped %1 s)").arg(because.jumpSeconds);
    const QString recordedWhy =
        overtaken
            ? QStringLiteral(" (yerine %1 zili çaldı)").arg(timeText(because.overtakenByBellOf))
            : QStringLiteral(" (saat %1 sn atladı)").arg(because.jumpSeconds);
    qCInfo(lcBell).noquote() << timeText(time) << "missed bell" << bell << why;
    addToRecord(RecordKind::MissedBell, recorded + recordedWhy);
}

QString bellFailureText(const QString& dayName, int row, int column, const QString& soundName,
                        const QString& reason) {
    // Only the sound name goes through excerpt; the reason is kept whole.
    return QStringLiteral("%1 zili çalınamadı: \"%2\": %3")
        .arg(cellRecordName(dayName, row, column), excerpt(soundName), reason);
}

void logManualBell(const QTime& time, const QString& soundName) {
    qCInfo(lcBell).noquote() << timeText(time) << "manual bell" << soundName;
    addToRecord(RecordKind::ManualBell, soundName);
}

void logAnnouncement(const QTime& time, const QString& soundName) {
    qCInfo(lcBell).noquote() << timeText(time) << "announcement" << soundName;
    addToRecord(RecordKind::Announcement, soundName);
}

void logStop(const QTime& time) {
    qCInfo(lcBell).noquote() << timeText(time) << "stop";
    // A stop records its kind alone, with no text.
    addToRecord(RecordKind::Stop);
}

void logHoliday(const QTime& time, const QTime& from, const QString& name) {
    // A valid from time means the holiday begins partway through the day, and both texts name that
    // time.
    const QString off =
        from.isValid() ? QStringLiteral("no scheduled bells from %1 today:").arg(timeText(from))
                       : QStringLiteral("no scheduled bells today:");
    qCInfo(lcBell).noquote() << timeText(time) << off << "holiday" << quoted(name);
    const QString recorded =
        from.isValid() ? QStringLiteral("%1 itibarıyla zil yok: %2").arg(timeText(from), name)
                       : QStringLiteral("bugün zil yok: %1").arg(name);
    addToRecord(RecordKind::Holiday, recorded);
}

} // namespace tavren
