#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace tavren {

// The shades of a three-dimensional edge, as the desktop draws them.
namespace shade {
inline const QColor highlight{0xFF, 0xFF, 0xFF};
inline const QColor light{0xE3, 0xE3, 0xE3};
inline const QColor shadow{0xA0, 0xA0, 0xA0};
inline const QColor darkShadow{0x69, 0x69, 0x69};
} // namespace shade

// Draws a bevel `width` pixels wide along the inside of `rect`: the top and left edges in
// `topLeft`, the bottom and right edges in `bottomRight` (a raised bevel is light above, a
// sunken one dark above). `rect` shrinks by the width, ready for the next bevel inside it.
void drawBevel(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
               int width);

} // namespace tavren
