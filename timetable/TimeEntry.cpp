#include "timetable/TimeEntry.h"

#include "core/TimeText.h"

namespace tavren {

QTime editorStartTime(const QString& cellText) {
    const QTime time = timeOfText(cellText);
    return time.isValid() ? time : QTime(0, 0);
}

QString committedCellText(const QString& entry, const QString& previous) {
    return timeOfText(entry).isValid() ? entry : previous;
}

} // namespace tavren
