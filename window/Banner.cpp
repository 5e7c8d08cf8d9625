#include "window/Banner.h"

#include "window/OnScreenTimer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

namespace tavren {
namespace {

constexpr double kWaveLength = Banner::kDrawingWidth / 5.0;
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kOrange(0xFF, 0x80, 0x00);
const QColor kPaleOrange(0xFF, 0xD1, 0x99);
const QColor kGreen(0xB1, 0xCE, 0x11);
const QColor kRed(0xE3, 0x0A, 0x17);

// A wave band one wave length wider than the drawing on either side, filled from `edge` to the
// wave line around `level`.
QPainterPath waveBand(double edge, double level, double height) {
    QPainterPath band;
    const double from = -kWaveLength;
    const double to = Banner::kDrawingWidth + kWaveLength;
    band.moveTo(from, edge);
    for (double x = from; x <= to; x += 2)
        band.lineTo(x, level + height * std::sin(2 * M_PI * x / kWaveLength));
    band.lineTo(to, edge);
    band.closeSubpath();
    return band;
}

// How far along its round a movement is that makes `rounds` whole rounds per loop.
double along(double loop, int rounds) {
    return loop * rounds - std::floor(loop * rounds);
}

// The three waves, back to front: the green one drifts right, the two orange ones left at
// different speeds. A negative number of rounds drifts left.
struct WaveLayer {
    bool upper;
    QColor colour;
    int rounds;
    double shift;
    double lift;
};

const std::array<WaveLayer, 3>& waveLayers() {
    static const std::array<WaveLayer, 3> layers = {{
        {true, kGreen, 2, 0, 0},
        {false, kPaleOrange, -1, kWaveLength / 2, -4},
        {false, kOrange, -3, 0, 0},
    }};
    return layers;
}

} // namespace

Banner::Banner(QWidget* parent)
    : QWidget(parent)
    , m_timer(new OnScreenTimer(
          this, [] { return 1000 / kFramesPerSecond; }, [this] { advance(); }))
    , m_upperWave(waveBand(0, 9, 3))
    , m_lowerWave(waveBand(kDrawingHeight, 64, 4)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_bell.moveTo(0, 4);
    m_bell.cubicTo(-10, 4, -11, 12, -11, 20);
    m_bell.cubicTo(-11, 28, -13, 31, -17, 34);
    m_bell.lineTo(17, 34);
    m_bell.cubicTo(13, 31, 11, 28, 11, 20);
    m_bell.cubicTo(11, 12, 10, 4, 0, 4);
    m_bell.addRoundedRect(QRectF(-18, 33, 36, 4.5), 2, 2);
    QLinearGradient bronze(-18, 0, 18, 0);
    bronze.setColorAt(0, QColor(0x6E, 0x3F, 0x14));
    bronze.setColorAt(0.35, QColor(0xF3, 0xC9, 0x8B));
    bronze.setColorAt(0.7, QColor(0xC0, 0x78, 0x2E));
    bronze.setColorAt(1, QColor(0x5E, 0x34, 0x10));
    m_bronze = QBrush(bronze);
}

void Banner::setFrame(int frame) {
    const int wrapped = ((frame % kFrameCount) + kFrameCount) % kFrameCount;
    if (wrapped == m_frame)
        return;
    m_frame = wrapped;
    // Outside the drawing the banner is plain white in every frame.
    update(drawingRect().toAlignedRect());
}

QRectF Banner::drawingRect() const {
    const qreal scale = std::min(qreal(width()) / kDrawingWidth, qreal(height()) / kDrawingHeight);
    const QSizeF drawn(kDrawingWidth * scale, kDrawingHeight * scale);
    return QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
}

bool Banner::isRunning() const {
    return m_timer->isRunning();
}

void Banner::resizeEvent(QResizeEvent*) {
    m_waveStrips = {};
    m_frameCache = {};
}

void Banner::drawWaveStrips() {
    // Each wave is drawn once per size, a wave length wider than the drawing on either side;
    // the frames only move the strips, which costs far less than drawing the waves again.
    const qreal scale = drawingRect().width() / kDrawingWidth;
    const qreal ratio = devicePixelRatioF();
    const QSizeF strip((kDrawingWidth + 2 * kWaveLength) * scale, kDrawingHeight * scale);
    for (std::size_t i = 0; i < waveLayers().size(); ++i) {
        const WaveLayer& layer = waveLayers()[i];
        QPixmap pixmap((strip * ratio).toSize() + QSize(1, 1));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(kWaveLength, 0);
        painter.fillPath(layer.upper ? m_upperWave : m_lowerWave, layer.colour);
        m_waveStrips[i] = pixmap;
    }
}

void Banner::paintEvent(QPaintEvent*) {
    QPixmap& picture = m_frameCache[static_cast<std::size_t>(m_frame)];
    if (picture.isNull())
        picture = renderFrame();
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

QPixmap Banner::renderFrame() {
    if (m_waveStrips[0].isNull())
        drawWaveStrips();
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    painter.fillRect(rect(), Qt::white);
    const QRectF area = drawingRect();
    painter.setClipRect(area);
    const double loop = double(m_frame) / kFrameCount;
    const qreal scale = area.width() / kDrawingWidth;
    for (std::size_t i = 0; i < waveLayers().size(); ++i) {
        const WaveLayer& layer = waveLayers()[i];
        const double drift = kWaveLength * along(loop, std::abs(layer.rounds));
        const double x = (layer.rounds > 0 ? drift : -drift) + layer.shift - kWaveLength;
        painter.drawPixmap(area.topLeft() + QPointF(x, layer.lift) * scale, m_waveStrips[i]);
    }
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFrame(painter);
    return picture;
}

void Banner::drawFrame(QPainter& painter) const {
    const double loop = double(m_frame) / kFrameCount;
    painter.setPen(Qt::NoPen);

    // Eight dots drifting across twice per loop, rising and falling as they go.
    const std::array<QColor, 3> dotColours = {kNavy, kRed, kOrange};
    for (int i = 0; i < 8; ++i) {
        const double x = kDrawingWidth * along(loop * 2 + i / 8.0, 1);
        const double y = 37 + 15 * std::sin(2 * M_PI * (2 * x / kDrawingWidth + i * 0.25));
        painter.setBrush(dotColours[static_cast<std::size_t>(i % 3)]);
        painter.drawEllipse(QPointF(x, y), 3, 3);
    }

    // The sound spreading from the bell in rings, ten rings per loop on each side.
    const QPointF mouth(kDrawingWidth / 2.0, 32);
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        const double spread = along(loop * 10 + k / 3.0, 1);
        const double radius = 26 + 40 * spread;
        QColor ring = kNavy;
        ring.setAlphaF(float(1 - spread));
        painter.setPen(QPen(ring, 2));
        const QRectF circle(mouth - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        painter.drawArc(circle, -35 * 16, 70 * 16);
        painter.drawArc(circle, 145 * 16, 70 * 16);
    }

    // The bell, swinging five times per loop from its hanger.
    painter.translate(kDrawingWidth / 2.0, 12);
    painter.rotate(14 * std::sin(2 * M_PI * along(loop, 5)));
    painter.setPen(QPen(QColor(0x4F, 0x2B, 0x0C), 1));
    painter.setBrush(m_bronze);
    painter.drawPath(m_bell);
    painter.setBrush(QColor(0x5E, 0x34, 0x10));
    painter.drawEllipse(QPointF(0, 41), 3.5, 3.5);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 1.5), 3, 3);
}

} // namespace tavren
