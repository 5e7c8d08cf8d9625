#include "core/TimeText.h"

namespace tavren {

QString timeText(const QTime& time) {
    // Written digit by digit: the bells ask for it at every second, and the locale's formatter
    // costs more than the rest of a tick.
    if (!time.isValid())
        return QString();
    const int parts[] = {time.hour(), time.minute(), time.second()};
    QString text(8, QLatin1Char(':'));
    for (int i = 0; i < 3; ++i) {
        text[3 * i] = QLatin1Char(static_cast<char>('0' + parts[i] / 10));
        text[3 * i + 1] = QLatin1Char(static_cast<char>('0' + parts[i] % 10));
    }
    return text;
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
