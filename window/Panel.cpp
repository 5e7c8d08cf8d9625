/*
 * Paints a flat colour with bevels over it. setColor keeps the stored colour and the palette's
 * Window colour alike, so children that draw from the palette match the panel.
 */
#include "window/Panel.h"

#include "window/Bevel.h"

#include <QPaintEvent>
#include <QPainter>

namespace tavren {

Panel::Panel(QWidget* parent, Bevel bevel, int width)
    : QWidget(parent)
    , m_bevel(bevel)
    , m_width(width) {
    // The paint event fills every pixel it is asked to paint, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColor(const QColor& color) {
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    update();
}

void Panel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), m_color);
    QRect edge = rect();
    if (m_bevel == Bevel::RaisedSunken)
        drawBevel(painter, edge, shade::highlight, shade::shadow, m_width);
    else
        drawBevel(painter, edge, shade::shadow, shade::highlight, m_width);
    drawBevel(painter, edge, shade::shadow, shade::highlight, m_width);
}

} // namespace tavren
