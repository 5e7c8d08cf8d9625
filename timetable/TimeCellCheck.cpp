/*
 * Start-up checks of a day's timetable. Cells that are neither a time nor blank are gathered into
 * a message naming their periods, and a file without period lines is reported. Both checks throw
 * AppError.
 */
#include "timetable/TimeCellCheck.h"

#include "core/AppError.h"
#include "core/FileAccess.h"
#include "core/TimeText.h"
#include "timetable/TimetableModel.h"

#include <algorithm>

namespace tavren {
namespace {

bool isTimeOrEmpty(const QString& cell) {
    // trimmed() lets a blanks-only cell count as empty; any other text must be read by timeOfText.
    return cell.trimmed().isEmpty() || timeOfText(cell).isValid();
}

} // namespace

QString nonTimeCellMessage(const QString& dayName, const QList<QStringList>& rows) {
    QStringList periods;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // A period is listed once however many of its cells fail, and row 2 shows as "3.".
        if (!std::all_of(rows.at(row).begin(), rows.at(row).end(), isTimeOrEmpty))
            periods.append(QString::number(row + 1) + QLatin1Char('.'));
    }
    if (periods.isEmpty())
        return QString();
    return QStringLiteral("%1 zil çizelgesinde saat olmayan hücre var: %2 ders.")
        .arg(dayName, periods.join(QStringLiteral(", ")));
}

void checkTimeCells(const DayInfo& day, const TimetableModel& model) {
    QList<QStringList> rows;
    // A day never loaded has no rows, so nothing is checked and nothing is thrown.
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < TimetableModel::kBells; ++column)
            cells.append(model.cell(row, column));
        rows.append(cells);
    }
    const QString message = nonTimeCellMessage(day.dayName, rows);
    if (!message.isEmpty())
        throw AppError(message);
}

void checkPeriodLines(const DayInfo& day, bool hasPeriodLines) {
    if (!hasPeriodLines)
        throw AppError(QStringLiteral("%1 zil çizelgesinde hiç ders satırı yok: \"%2\"")
                           .arg(day.dayName, fullPath(day.timetablePath)));
}

} // namespace tavren
