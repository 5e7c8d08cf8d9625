#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace tavren {

// The time text of a moment: HH:mm:ss on the 24-hour clock, whatever the locale.
QString timeText(const QTime& time);
// The time of day a TimeText stands for: exactly "HH:mm:ss" on the 24-hour clock, 00:00:00 to
// 23:59:59, two digits each; an invalid QTime for any other text.
QTime timeOfText(const QString& text);
// The date text of the date box: dd.MM.yyyy.
QString dateText(const QDate& date);

// Milliseconds from a moment with this millisecond part to `offsetMs` into the next second:
// always the next second, so that something that came a little early (before the offset) does
// not come twice within one second.
int msToNextSecond(int millisecond, int offsetMs);

} // namespace tavren
