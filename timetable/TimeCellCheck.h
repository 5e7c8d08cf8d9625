#pragma once

#include "timetable/DayTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tavren {

class TimetableModel;

// What start-up says about a day whose time cells hold something that is neither a time
// (exactly HH:mm:ss) nor empty (blanks only, as the writer pads an empty cell): the day's name
// and the periods (1 to 16) that hold such a cell, e.g. "Pazartesi zil çizelgesinde saat
// olmayan hücre var: 1., 3. ders." Empty when every cell is a time or empty. `rows` holds each
// period's cell texts, period 1 first.
QString nonTimeCellMessage(const QString& dayName, const QList<QStringList>& rows);

// Throws AppError with nonTimeCellMessage when a cell of the day's loaded bell times is neither a
// time nor empty; such a cell rings nothing, so the user is told once, at start-up.
void checkTimeCells(const DayInfo& day, const TimetableModel& model);

// Throws AppError when a day's file holds no period line (it is empty, or holds the headings
// only): "Pazartesi zil çizelgesinde hiç ders satırı yok: "<full path>"". The day rings nothing,
// so the user is told once, at start-up, as for a day whose file is missing.
void checkPeriodLines(const DayInfo& day, bool hasPeriodLines);

} // namespace tavren
