#pragma once

#include <QString>

namespace tavren {

// The text form of a colour value in the colour files. A colour value is a signed 32-bit
// integer: 0x00BBGGRR for a plain colour, 0xFF000000 plus an index for a theme colour.

// A name of the colour-name table (ASCII letters in any case) gives its value; any other text
// must be a signed 32-bit integer: leading blanks, an optional sign, then decimal digits or one
// of the prefixes "$", "x", "X", "0x", "0X" and hexadecimal digits, and nothing after them.
// Throws AppError "''<text>'' is not a valid integer value" for anything else, a long text
// quoted as its excerpt.
qint32 readColourText(const QString& text);

// The name of the value when the table has one, else "$" and eight upper-case hexadecimal
// digits.
QString writeColourText(qint32 value);

} // namespace tavren
