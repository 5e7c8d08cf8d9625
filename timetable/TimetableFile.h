#pragma once

#include "timetable/DayTable.h"

#include <QString>
#include <QStringList>

namespace tavren {

class TextBuffer;
class TimetableModel;

// Line 0 of a day's timetable file: the column titles. Wednesday's carries one more blank.
QString timetableTitleLine(const DayInfo& day);
// Line 1: six runs of eight dashes.
QString timetableRuleLine();

// The text of a cell (column 0, 1 or 2) in a period line: up to 8 characters from position
// 1, 10 or 19 (1-based); shorter when the line ends earlier, empty when it ends before.
QString bellTimeField(const QString& line, int column);
// The sound name of a bell (column 0, 1 or 2) in a period line: up to 8 characters from
// position 28, 37 or 46 (1-based), blanks included.
QString soundNameField(const QString& line, int column);
// The sound name of a bell (row 0 to 15, column 0 to 2) in a day's file read into a buffer.
QString soundNameOf(const TextBuffer& file, int row, int column);
// A period line as the writer makes it: the three cell texts, each padded with blanks to 8
// characters so that later fields keep their positions, separated by ",", then "," and the
// sound names (positions 28 to 53) carried over from the line on disk.
QString periodLine(const QString& entry, const QString& teacher, const QString& exit,
                   const QString& lineOnDisk);

// The most of a day's file that is read: its 18 lines many times over, so that a file grown by
// accident can neither hold up a bell that reads its sound name nor fill the memory.
inline constexpr qsizetype kMaxDayFileBytes = 64 * 1024;

// Reads a day's file into a buffer, no more than its first kMaxDayFileBytes; returns whether the
// file went on beyond them. Throws AppError "Cannot open file" when it cannot be read.
bool loadDayFile(const DayInfo& day, TextBuffer& buffer);

// What loading a day's file found besides the bell times.
struct DayFileLoad {
    // The file went on beyond kMaxDayFileBytes, which alone were read.
    bool cut = false;
    // Whether a line after the two heading lines holds anything but blanks: a day file without
    // one (empty, or the headings only) rings nothing all day.
    bool hasPeriodLines = false;
};

// Fills a day's bell times from its file, read through the load buffer. On a read failure
// (AppError "Cannot open file") the model is not touched.
DayFileLoad loadTimetable(const DayInfo& day, TimetableModel& model, TextBuffer& loadBuffer);

// Rewrites a day's file from its bell times, keeping the sound names of the file on disk (read
// through the previous-file buffer); the new file is built in the load buffer and written in
// the encoding that buffer found at its last load. Throws AppError on the first failure and
// leaves the file as it was.
void saveTimetable(const DayInfo& day, const TimetableModel& model, TextBuffer& loadBuffer,
                   TextBuffer& previousBuffer);

// The failure a save ends with when some days were left out because their files were never
// loaded: their names, joined as Turkish lists them ("Pazartesi, Salı ve Pazar").
QString notSavedDaysMessage(const QStringList& dayNames);

} // namespace tavren
