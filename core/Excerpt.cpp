/*
 * Shortens and flattens texts for messages and log lines, without splitting a surrogate pair.
 */
#include "core/Excerpt.h"

namespace tavren {

QString leftWhole(const QString& text, qsizetype length) {
    if (length <= 0)
        return QString();
    if (text.size() <= length)
        return text;
    // A cut ending on a high surrogate drops it too. For example, length 40 with a high surrogate
    // at index 39 keeps 39 characters.
    return text.left(text.at(length - 1).isHighSurrogate() ? length - 1 : length);
}

QString oneLine(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        const bool control = u < 0x20 || (u >= 0x7F && u < 0xA0);
        if ((control && u != u'\t') || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return text;
}

QString excerpt(const QString& text) {
    if (text.size() <= kExcerptLength)
        return text;
    return leftWhole(text, kExcerptLength) + QChar(u'\u2026');
}

} // namespace tavren
