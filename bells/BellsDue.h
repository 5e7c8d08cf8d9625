#pragma once

#include <QList>
#include <QString>

namespace tavren {

class TimetableModel;

// One bell of a day's timetable: its period (row 0 to 15) and its bell (column 0 entry,
// 1 teacher, 2 exit).
struct BellCell {
    int row;
    int column;
    friend bool operator==(const BellCell& a, const BellCell& b) {
        return a.row == b.row && a.column == b.column;
    }
};

// The bells of a day that ring at a time text: every cell whose text equals it character for
// character, in row order and within a row entry, teacher, exit. A day without rows rings
// nothing. The caller never asks for "00:00:00", the second that rings no bell.
QList<BellCell> bellsDueAt(const TimetableModel& day, const QString& time);

} // namespace tavren
