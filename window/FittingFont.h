#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace tavren {

// The smallest character height, in pixels, that a fitted text is given.
inline constexpr int kSmallestPixels = 8;

// The font in which a text fits a box, wrapped at its blanks: the given font where the text
// fits in it, else the same font a pixel smaller at a time, down to kSmallestPixels, where a
// text that fits in none stops.
QFont fittingFont(const QFont& largest, const QString& text, const QSize& box);

} // namespace tavren
