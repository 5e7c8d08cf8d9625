#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace tavren {

// The time a cell's editor opens at: the cell's time, or 00:00:00 when its text is not a time.
QTime editorStartTime(const QString& cellText);

// The TimeText of a time as people type it: hours of one or two digits, then two-digit minutes
// and, if typed, two-digit seconds, each separated by ':', '.' or a blank ("8:30:20",
// "08.30.20", "8:30"), or four or six digits typed together ("0830", "083020"). Blanks around
// the entry do not count; seconds that are not typed are 00. Nothing for any other text, and
// for a time outside 00:00:00 to 23:59:59.
std::optional<QString> parseTypedTime(const QString& typed);

// A typed time after a step of the arrow keys or the wheel, and where the cursor stands in it.
struct SteppedTime {
    QString text;
    int cursor = 0;
};

// Steps the hours, minutes or seconds of a typed time, whichever the cursor stands in or right
// after, by a number of steps. Each part stays within its own range (00-23, 00-59) and never
// carries into the next, as a clock's setting wheels do. The result is a TimeText with the
// cursor right after the stepped part. Nothing when the text is not a time.
std::optional<SteppedTime> stepTypedTime(const QString& typed, int cursor, int steps);

// The text a cell holds once an entry is committed: the TimeText of the entry when it is a
// time, otherwise the cell's previous text, so a committed edit never leaves anything but a
// time it had or a time the user entered.
QString committedCellText(const QString& entry, const QString& previous);

} // namespace tavren
