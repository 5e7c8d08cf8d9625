#include "timetable/TimeEntry.h"

namespace tavren {
namespace {

constexpr int kTimeTextLength = 8;

} // namespace

QTime timeOfCellText(const QString& text) {
    if (text.size() != kTimeTextLength)
        return QTime();
    for (int i = 0; i < kTimeTextLength; ++i) {
        const QChar c = text.at(i);
        const bool colonPlace = i == 2 || i == 5;
        if (colonPlace ? c != QLatin1Char(':') : (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return QTime();
    }
    return QTime::fromString(text, QStringLiteral("HH:mm:ss"));
}

QTime editorStartTime(const QString& cellText) {
    const QTime time = timeOfCellText(cellText);
    return time.isValid() ? time : QTime(0, 0);
}

QString committedCellText(const QString& entry, const QString& previous) {
    return timeOfCellText(entry).isValid() ? entry : previous;
}

} // namespace tavren
