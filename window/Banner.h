#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>
#include <array>

namespace tavren {

class OnScreenTimer;

// The decorative banner: a bell swinging between two moving waves, its sound rings spreading
// and a row of dots drifting by, on a white background. A drawing of 385 by 75 scaled to fit
// the widget without distortion; 125 frames at 12 frames a second (about ten seconds), repeated
// endlessly, each movement a whole number of rounds per loop so that the last frame joins the
// first. It runs only while the widget is on screen.
class Banner : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDrawingWidth = 385;
    static constexpr int kDrawingHeight = 75;
    static constexpr int kFrameCount = 125;
    static constexpr int kFramesPerSecond = 12;

    explicit Banner(QWidget* parent = nullptr);

    int frame() const { return m_frame; }
    // Shows a frame; the number is taken round the loop.
    void setFrame(int frame);
    // Moves on to the next frame, after the last back to the first.
    void advance() { setFrame(m_frame + 1); }
    bool isRunning() const;
    // The rectangle the 385 by 75 drawing is scaled into.
    QRectF drawingRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawWaveStrips();
    // The picture of the current frame at the widget's size.
    QPixmap renderFrame();
    // Draws what moves over the waves: the dots, the rings and the bell.
    void drawFrame(QPainter& painter) const;

    OnScreenTimer* m_timer;
    int m_frame = 0;
    QPainterPath m_upperWave;
    QPainterPath m_lowerWave;
    QPainterPath m_bell;
    QBrush m_bronze;
    std::array<QPixmap, 3> m_waveStrips;
    // Every frame is drawn once per size and then only copied: the loop repeats all day, and
    // copying a picture costs a fraction of drawing its shapes again (about 12 MB in all).
    std::array<QPixmap, kFrameCount> m_frameCache;
};

} // namespace tavren
