/*
 * Scans every row and each of the kBells columns of the day, collecting cells whose text equals
 * the time text exactly.
 */
#include "bells/BellsDue.h"

#include "timetable/TimetableModel.h"

namespace tavren {

QList<BellCell> bellsDueAt(const TimetableModel& day, const QString& time) {
    QList<BellCell> due;
    for (int row = 0; row < day.rowCount(); ++row) {
        for (int column = 0; column < TimetableModel::kBells; ++column) {
            if (day.cell(row, column) == time)
                due.append({row, column});
        }
    }
    return due;
}

} // namespace tavren
