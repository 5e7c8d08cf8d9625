#pragma once

#include <QString>
#include <QTime>

namespace tavren {

// The time a cell's editor opens at: the cell's time, or 00:00:00 when its text is not a time.
QTime editorStartTime(const QString& cellText);

// The text a cell holds once an entry is committed: the entry when it is a TimeText, otherwise
// the cell's previous text, so a committed edit never leaves anything but a time it had or a
// time the user entered.
QString committedCellText(const QString& entry, const QString& previous);

} // namespace tavren
