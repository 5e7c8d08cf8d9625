#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace tavren {

// Each line is also added to the program's record, in the record's words: "zil Pazartesi 1. ders
// giriş mars.mp3", "kaçan zil 08:20:00 Pazartesi 1. ders giriş mars.mp3 (saat 120 sn atladı)",
// "kaçan zil 08:20:00 Pazartesi 1. ders giriş mars.mp3 (yerine 08:20:20 zili çaldı)",
// "el zili zil1.mp3", "anons anonslar/Toplantı.mp3", "durdur".

// One line to `tavren.bell` for a bell of the timetable: the time text of its second, the day,
// the period (rows counted from 0, written from 1), the bell (column 0 entry, 1 teacher, 2 exit)
// and the sound name in quotes, since a name cut from a short line may end in blanks.
void logScheduledBell(const QTime& time, const QString& dayName, int row, int column,
                      const QString& soundName);
// Why a bell of the timetable did not ring.
struct MissedBecause {
    // A jump of the clock by this many seconds skipped it too far to ring it late.
    static MissedBecause clockJumped(qint64 seconds) { return {seconds, QTime()}; }
    // A late tick rang the bell of this later second instead.
    static MissedBecause overtakenBy(const QTime& later) { return {0, later}; }

    qint64 jumpSeconds;
    QTime overtakenByBellOf;
};

// One line to `tavren.bell` for a bell of the timetable that did not ring: as for a scheduled
// bell, saying "missed", then why: the size of the jump in seconds, or the time of the later bell
// that rang instead. Without a sound name (the day's file could not be read) the name is left
// out.
void logMissedBell(const QTime& time, const QString& dayName, int row, int column,
                   const std::optional<QString>& soundName, const MissedBecause& because);
// The failure of a bell of the timetable whose sound did not play: the day, the period, the
// bell and the sound name, then the sound output's own words, for example
// "Pazartesi 1. ders giriş zili çalınamadı: "mars.mp3": music_mpg123: corrupt mp3 file".
QString bellFailureText(const QString& dayName, int row, int column, const QString& soundName,
                        const QString& reason);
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
