#include "window/AnalogClock.h"

#include "core/Clock.h"
#include "core/TimeText.h"
#include "window/OnScreenTimer.h"
#include "window/WindowFonts.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace tavren {
namespace {

constexpr QPointF kCentre(125, 125);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kRed(0xD0, 0x10, 0x10);

// Turns the painter to a hand's angle around the centre of the drawing.
void turnTo(QPainter& painter, double degrees) {
    painter.translate(kCentre);
    painter.rotate(degrees);
}

} // namespace

AnalogClock::AnalogClock(const Clock& clock, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_timer(new OnScreenTimer(
          this, [this] { return msToNextSecond(m_clock.now().time().msec(), kLookOffsetMs); },
          [this] { look(); })) {}

bool AnalogClock::isRunning() const {
    return m_timer->isRunning();
}

QRectF AnalogClock::drawingRect() const {
    const qreal side = std::min(width(), height());
    return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
}

void AnalogClock::look() {
    const ClockHands now = clockHands(m_clock.now().time());
    if (now == m_hands)
        return;
    m_hands = now;
    update();
}

void AnalogClock::resizeEvent(QResizeEvent*) {
    m_face = QPixmap();
}

void AnalogClock::drawFace() {
    const qreal ratio = devicePixelRatioF();
    m_face = QPixmap(size() * ratio);
    m_face.setDevicePixelRatio(ratio);
    m_face.fill(Qt::transparent);
    QPainter painter(&m_face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = drawingRect();
    painter.translate(area.topLeft());
    painter.scale(area.width() / kDrawingSize, area.height() / kDrawingSize);

    QRadialGradient rim(kCentre, 122);
    rim.setColorAt(0.85, QColor(0x30, 0x40, 0xA0));
    rim.setColorAt(1.0, kNavy);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    painter.drawEllipse(kCentre, 122, 122);
    QRadialGradient dial(kCentre - QPointF(25, 25), 140);
    dial.setColorAt(0, Qt::white);
    dial.setColorAt(1, QColor(0xE4, 0xEC, 0xFA));
    painter.setBrush(dial);
    painter.drawEllipse(kCentre, 110, 110);

    for (int mark = 0; mark < 60; ++mark) {
        painter.save();
        turnTo(painter, 6.0 * mark);
        const bool hourMark = mark % 5 == 0;
        painter.setPen(QPen(kNavy, hourMark ? 4 : 1.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(0, -106), QPointF(0, hourMark ? -94 : -100));
        painter.restore();
    }

    painter.setPen(kNavy);
    painter.setFont(windowFont(QStringLiteral("Verdana"), 22, true));
    for (int numeral = 1; numeral <= 12; ++numeral) {
        const double angle = qDegreesToRadians(30.0 * numeral);
        const QPointF at = kCentre + QPointF(76 * std::sin(angle), -76 * std::cos(angle));
        painter.drawText(QRectF(at - QPointF(20, 15), QSizeF(40, 30)), Qt::AlignCenter,
                         QString::number(numeral));
    }
}

void AnalogClock::paintEvent(QPaintEvent*) {
    if (m_face.isNull())
        drawFace();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = drawingRect();
    painter.translate(area.topLeft());
    painter.scale(area.width() / kDrawingSize, area.height() / kDrawingSize);
    painter.setPen(Qt::NoPen);

    painter.save();
    turnTo(painter, m_hands.hour);
    painter.setBrush(kNavy);
    painter.drawRoundedRect(QRectF(-5, -58, 10, 70), 4, 4);
    painter.restore();

    painter.save();
    turnTo(painter, m_hands.minute);
    painter.setBrush(kNavy);
    painter.drawRoundedRect(QRectF(-3.5, -90, 7, 102), 3, 3);
    painter.restore();

    painter.save();
    turnTo(painter, m_hands.second);
    painter.setBrush(kRed);
    painter.drawRect(QRectF(-1, -98, 2, 122));
    painter.drawEllipse(QPointF(0, 0), 6, 6);
    painter.restore();
}

} // namespace tavren
