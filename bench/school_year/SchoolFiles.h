#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <map>
#include <vector>

// The school folder as this benchmark reads it for itself, with none of the program's readers
// or rules, so that the engine's ringing can be checked against it.

// A bell of a weekday's timetable: its time of day and the sound its file line names.
struct PlainBell {
    QTime time;
    QString sound;
};

// The bells in use of each weekday, Monday (index 0) to Sunday (6), from the fixed columns of
// "txtler/<day>.txt": period lines 3 to 18, times at columns 0, 9 and 18, sound names of eight
// characters at 27, 36 and 45; "00:00:00" is a bell not in use. Empty when a file is missing.
std::array<std::vector<PlainBell>, 7> readWeekBells();

// The holiday list "tatiller.txt": for each date it covers, the time of day from which no
// scheduled bell rings (midnight for a whole day; the earliest when entries overlap), for the
// dates from `first` to `last`.
std::map<QDate, QTime> readHolidayDates(const QDate& first, const QDate& last);
