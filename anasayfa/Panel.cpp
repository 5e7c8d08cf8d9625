/*
 * Draws a panel as a fill of its colour framed by two one-pixel bevels shaded from that colour:
 * the outer one is raised, or sunken for SunkenSunken, and the inner one is always sunken.
 */
#include "anasayfa/Panel.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace tavren {

Panel::Panel(QWidget* parent, Bevel bevel, int width)
    : QWidget(parent)
    , m_bevel(bevel)
    , m_width(width) {}

void Panel::setColor(const QColor& color) {
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    const QPalette shades(m_color);
    const int outer = 1;
    const int inner = 1;
    qDrawShadeRect(&painter, rect(), shades, m_bevel == Bevel::SunkenSunken, outer);
    // The inner bevel sits width less one pixels in, but never less than one pixel: width 3 gives
    // 2, and width 5 gives 4.
    const int gap = std::max(m_width - inner, outer);
    qDrawShadeRect(&painter, rect().adjusted(gap, gap, -gap, -gap), shades, true, inner);
}

} // namespace tavren
