#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace tavren {

// What a line of the bell record tells.
enum class RecordKind {
    Bell,         // "zil": a bell of the timetable rang
    MissedBell,   // "kaçan zil": a jump of the clock skipped a bell too far to ring it late
    ManualBell,   // "el zili": a bell rung by hand
    Announcement, // "anons": an announcement played
    Stop,         // "durdur": the sound was stopped by hand
    Failure,      // "hata": a failure shown to the user
    Start,        // "başlangıç": the program started
    SoundDevice,  // "ses aygıtı": the sound device was opened
    End,          // "bitiş": the program ended regularly
    Holiday,      // "tatil": the scheduled bells are off today (or from a time on) for a holiday
    Notice,       // "uyarı": the program did something other than asked, to lose nothing
};

// The word a line of this kind carries after its moment.
QString recordKindWord(RecordKind kind);

// One line of the record: "yyyy-MM-dd HH:mm:ss.zzz <kind word> <text>", in local time, for
// example "2026-12-14 08:20:00.004 zil Pazartesi 1. ders giriş mars.mp3". A text that holds line
// breaks is put on the one line with blanks in their place; an empty text leaves the kind word
// last.
QString recordLine(const QDateTime& when, RecordKind kind, const QString& text);

// A line of the record as read back.
struct RecordEntry {
    QDateTime when;
    // The kind word: one of the known words, or for a line of an unknown kind its first word.
    QString kind;
    QString text;
};

// Reads one line of the record; a line without a valid moment and a kind word gives nothing.
std::optional<RecordEntry> parseRecordLine(const QString& line);

// How a line stands out when it is shown: a failure, a bell that did not ring, a notice, or
// none of them. Every mark but Failure is shown as a warning.
enum class RecordMark { None, Missed, Failure, Notice };
RecordMark recordMark(const RecordEntry& entry);

} // namespace tavren
