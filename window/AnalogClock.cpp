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

// The three hands at twelve o'clock, in the drawing around its centre, back to front: their
// bodies, and the round cap of the second hand over the centre.
const QRectF kHourHand(-5, -58, 10, 70);
const QRectF kMinuteHand(-3.5, -90, 7, 102);
const QRectF kSecondHand(-1, -98, 2, 122);
constexpr double kCapRadius = 6;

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
    // Only the hands that moved are painted again, where they were and where they are now; the
    // rest of the face stays as it is on screen.
    QRegion moved;
    const auto follow = [&](double before, double after, const QRectF& hand) {
        if (before != after)
            moved += handArea(before, hand) | handArea(after, hand);
    };
    follow(m_hands.hour, now.hour, kHourHand);
    follow(m_hands.minute, now.minute, kMinuteHand);
    follow(m_hands.second, now.second, kSecondHand);
    m_hands = now;
    update(moved);
}

QTransform AnalogClock::handTransform(double degrees) const {
    const QRectF area = drawingRect();
    QTransform transform;
    transform.translate(area.left(), area.top());
    transform.scale(area.width() / kDrawingSize, area.height() / kDrawingSize);
    transform.translate(kCentre.x(), kCentre.y());
    transform.rotate(degrees);
    return transform;
}

QRect AnalogClock::handArea(double degrees, const QRectF& hand) const {
    // The second hand's cap lies over the centre, where every hand turns; two pixels more on
    // each side hold the smoothed edges.
    const QRectF cap(-kCapRadius, -kCapRadius, 2 * kCapRadius, 2 * kCapRadius);
    return handTransform(degrees).mapRect(hand.united(cap)).toAlignedRect().adjusted(-2, -2, 2, 2);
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
    painter.setPen(Qt::NoPen);

    painter.setTransform(handTransform(m_hands.hour));
    painter.setBrush(kNavy);
    painter.drawRoundedRect(kHourHand, 4, 4);

    painter.setTransform(handTransform(m_hands.minute));
    painter.drawRoundedRect(kMinuteHand, 3, 3);

    painter.setTransform(handTransform(m_hands.second));
    painter.setBrush(kRed);
    painter.drawRect(kSecondHand);
    painter.drawEllipse(QPointF(0, 0), kCapRadius, kCapRadius);
}

} // namespace tavren
