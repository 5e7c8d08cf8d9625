#include "core/TimeText.h"

namespace tavren {

QString timeText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QTime timeOfText(const QString& text) {
    constexpr int kLength = 8;
    if (text.size() != kLength)
        return QTime();
    for (int i = 0; i < kLength; ++i) {
        const QChar c = text.at(i);
        const bool colonPlace = i == 2 || i == 5;
        if (colonPlace ? c != QLatin1Char(':') : (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return QTime();
    }
    return QTime::fromString(text, QStringLiteral("HH:mm:ss"));
}

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

int msToNextSecond(int millisecond, int offsetMs) {
    return 1000 - millisecond + offsetMs;
}

} // namespace tavren
