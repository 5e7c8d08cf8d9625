#include "core/Clock.h"

namespace tavren {

QString timeText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace tavren
