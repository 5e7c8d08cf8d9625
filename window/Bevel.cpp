#include "window/Bevel.h"

#include <QPainter>

namespace tavren {

void drawBevel(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
               int width) {
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        // One ring: the top-right and bottom-left corner pixels take the bottom-right shade,
        // as on the desktop.
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), topLeft);
        rect.adjust(1, 1, -1, -1);
    }
}

} // namespace tavren
