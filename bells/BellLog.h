#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace tavren {

// Each line is also added to the program's record, in the record's words: "zil Pazartesi 1. ders
// giriş mars.mp3", "kaçan zil 08:20:00 Pazartesi 1. ders giriş mars.mp3 (saat 120 sn atladı)",
// "el zili zil1.mp3", "anons anonslar/Toplantı.mp3", "durdur".

// One line to `tavren.bell` for a bell of the timetable: the time text of its second, the day,
// the period (rows counted from 0, written from 1), the bell (column 0 entry, 1 teacher, 2 exit)
// and the sound name in quotes, since a name cut from a short line may end in blanks.
void logScheduledBell(const QTime& time, const QString& dayName, int row, int column,
                      const QString& soundName);
// One line to `tavren.bell` for a bell of the timetable that a jump of the clock skipped too
// far to ring it late: as for a scheduled bell, saying "missed", then the size of the jump in
// seconds. Without a sound name (the day's file could not be read) the name is left out.
void logMissedBell(const QTime& time, const QString& dayName, int row, int column,
                   const std::optional<QString>& soundName, qint64 jumpSeconds);
// One line to `tavren.bell` for a bell rung by hand: the time and the sound played.
void logManualBell(const QTime& time, const QString& soundName);
// One line to `tavren.bell` for an announcement played: the time and the sound played.
void logAnnouncement(const QTime& time, const QString& soundName);
// One line to `tavren.bell` for "Durdur": the time the sound was stopped by hand.
void logStop(const QTime& time);
// One line to `tavren.bell` when a holiday comes into force: the time, that the scheduled bells
// are off today (from its time on, for a half day) and the holiday's name in quotes.
void logHoliday(const QTime& time, const QTime& from, const QString& name);

} // namespace tavren
