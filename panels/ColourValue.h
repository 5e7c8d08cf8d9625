#pragma once

#include <QColor>

class QPalette;

namespace tavren {

// The colour value of a plain colour: 0x00BBGGRR.
qint32 colourValueOf(const QColor& colour);

// The colour a colour value shows. A plain value (top byte 0x00) is its red, green and blue
// bytes; a theme colour (0xFF000000 plus an index) and the two special values "clNone" and
// "clDefault" take a colour of the given palette; any other top byte is ignored and the low three
// bytes are taken as a plain colour.
QColor colourForValue(qint32 value, const QPalette& palette);

} // namespace tavren
