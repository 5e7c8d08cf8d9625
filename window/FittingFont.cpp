/*
 * Finds the largest pixel size, from the given font's down, at which the text, wrapped and
 * centred, fits the box.
 */
#include "window/FittingFont.h"

#include <QFontMetrics>
#include <QRect>

namespace tavren {

QFont fittingFont(const QFont& largest, const QString& text, const QSize& box) {
    QFont font = largest;
    for (int pixels = largest.pixelSize(); pixels > kSmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(QPoint(0, 0), box), Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return font;
    }
    // Reached when no size above the floor fits; the floor itself is never measured, it is simply
    // given.
    font.setPixelSize(kSmallestPixels);
    return font;
}

} // namespace tavren
