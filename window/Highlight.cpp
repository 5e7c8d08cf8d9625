/*
 * Decides one timetable cell's colours and, for the running period's entry cell, its countdown
 * text, by comparing time texts.
 */
#include "window/Highlight.h"

#include "bells/BellTime.h"
#include "core/TimeText.h"

#include <QTime>

namespace tavren {

CellHighlight highlightCell(const QString& entry, const QString& teacher, const QString& exit,
                            const QString& now, int column) {
    CellHighlight cell;
    // When now equals entry or exit, neither this test nor the next applies.
    if (now > entry && now > exit) {
        cell.background = QColor(Qt::yellow);
        cell.text = QColor(Qt::blue);
    }
    if (now > entry && now < exit) {
        cell.background = QColor(Qt::red);
        if (column == 0) {
            const QTime exitTime = timeOfText(exit);
            const QTime nowTime = timeOfText(now);
            if (!exitTime.isValid() || !nowTime.isValid())
                return cell;
            // Example: now 10:15:30 and exit 10:40:00 give 10:15:31 to 10:40:00, 1469 seconds,
            // shown as 00:24:29.
            const int left = nowTime.addSecs(1).secsTo(exitTime);
            cell.countdown = timeText(QTime(0, 0).addSecs(left));
        }
    }
    if (entry == kUnusedBellTime && teacher == kUnusedBellTime && exit == kUnusedBellTime) {
        cell.background = QColor(Qt::white);
        cell.text = QColor(Qt::black);
    }
    return cell;
}

} // namespace tavren
