#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace tavren {

// What the drawing rule does to one cell of today's timetable: its background and text colour
// (an invalid colour keeps the grid's normal one) and, for the entry cell of the running period,
// the new text of the countdown label.
struct CellHighlight {
    QColor background;
    QColor text;
    std::optional<QString> countdown;
};

// The drawing rule for one cell of today's timetable, from the row's entry, teacher and exit
// times, the current time text and the cell's column (0 entry, 1 teacher, 2 exit). Times are
// compared as texts, character code by character code, which for time texts is their order:
//   A. now after entry and after exit: finished, yellow with blue text;
//   B. now after entry and before exit: running, red; the entry cell also gives the countdown
//      exit - (now + 1 second) as a time text;
//   C. all three times "00:00:00": not in use, white with black text.
// A later test overrides the colours of an earlier one. A time that is not a valid time text
// when the countdown is computed stops the rule there: the colours set so far stay, no countdown
// is given and the tests after it are not applied.
CellHighlight highlightCell(const QString& entry, const QString& teacher, const QString& exit,
                            const QString& now, int column);

} // namespace tavren
