#include "core/Excerpt.h"

namespace tavren {

QString leftWhole(const QString& text, qsizetype length) {
    if (length <= 0)
        return QString();
    if (text.size() <= length)
        return text;
    return text.left(text.at(length - 1).isHighSurrogate() ? length - 1 : length);
}

QString excerpt(const QString& text) {
    if (text.size() <= kExcerptLength)
        return text;
    return leftWhole(text, kExcerptLength) + QChar(u'\u2026');
}

} // namespace tavren
