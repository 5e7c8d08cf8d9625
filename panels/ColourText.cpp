/*
 * Converts colour values to and from their text form. Reading compares the text with every name of
 * the colour-name table, ignoring ASCII case, and only then parses it as an integer. Writing looks
 * the value up in the same table and otherwise falls back to hexadecimal. Either text a value is
 * written as reads back to that value.
 */
#include "panels/ColourText.h"

#include "core/AppError.h"
#include "core/Excerpt.h"
#include "panels/ColourNames.h"

#include <optional>

namespace tavren {
namespace {

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// Compares character by character while the name lasts, then requires the text to end too, so
// "clRedX" does not match "clRed".
bool equalsIgnoringAsciiCase(const QString& text, const char* name) {
    qsizetype i = 0;
    for (; name[i] != '\0'; ++i) {
        if (i >= text.size() ||
            asciiLower(text.at(i).unicode()) != asciiLower(char16_t(static_cast<uchar>(name[i]))))
            return false;
    }
    return i == text.size();
}

int digitValue(char16_t c, int base) {
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

// Blanks are skipped only before the sign, so "- 5" fails; a text of only blanks, a sign or a
// prefix yields nothing because no digit follows.
std::optional<qint32> readInteger(const QString& text) {
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < size && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < size && (text.at(i) == QLatin1Char('$') || text.at(i) == QLatin1Char('x') ||
                     text.at(i) == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < size && text.at(i) == QLatin1Char('0') &&
               (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    if (i == size)
        return std::nullopt;

    // Hexadecimal digits give the value's 32 bits; decimal digits must fit the signed range.
    const quint64 limit = base == 16 ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    quint64 value = 0;
    for (; i < size; ++i) {
        const int digit = digitValue(text.at(i).unicode(), base);
        if (digit < 0)
            return std::nullopt;
        value = value * static_cast<quint64>(base) + static_cast<quint64>(digit);
        if (value > limit)
            return std::nullopt;
    }
    const auto bits = static_cast<quint32>(value);
    // Negation wraps in unsigned arithmetic: "-$1" gives 0xFFFFFFFF, read as -1, and "-2147483648"
    // reaches the limit 0x80000000 and stays the smallest qint32.
    return static_cast<qint32>(negative ? 0u - bits : bits);
}

} // namespace

qint32 readColourText(const QString& text) {
    for (const ColourName& entry : colourNames()) {
        if (equalsIgnoringAsciiCase(text, entry.name))
            return static_cast<qint32>(entry.value);
    }
    if (const std::optional<qint32> value = readInteger(text))
        return *value;
    throw AppError(QStringLiteral("''%1'' is not a valid integer value").arg(excerpt(text)));
}

QString writeColourText(qint32 value) {
    const auto bits = static_cast<quint32>(value);
    for (const ColourName& entry : colourNames()) {
        if (entry.value == bits)
            return QString::fromLatin1(entry.name);
    }
    // Pads to eight digits with zeros: 0x00EBCE88, which has no name, gives "$00EBCE88".
    return QLatin1Char('$') + QStringLiteral("%1").arg(bits, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace tavren
