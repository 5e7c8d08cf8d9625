#pragma once

#include "window/ClockHands.h"

#include <QPixmap>
#include <QTransform>
#include <QWidget>

namespace tavren {

class Clock;
class OnScreenTimer;

// The analogue clock: a face with the numerals 1 to 12 and three hands that follow the program's
// clock, drawn over a transparent background in a square of 250 by 250 scaled to fit the widget
// without distortion. While it is on screen it looks at the clock a few milliseconds after every
// second begins, when a hand may have moved, and paints
// again only when a hand has moved, and only where that hand was and is; the face is drawn once
// per size and kept.
class AnalogClock : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDrawingSize = 250;
    // How long after the start of a second the clock looks at the time.
    static constexpr int kLookOffsetMs = 5;

    explicit AnalogClock(const Clock& clock, QWidget* parent = nullptr);

    // The hands as last shown.
    ClockHands hands() const { return m_hands; }
    // Whether the clock is being followed: only while the widget is on screen.
    bool isRunning() const;
    // The square the 250 by 250 drawing is scaled into.
    QRectF drawingRect() const;
    // Reads the clock and turns the hands, asking for a paint only if one has moved.
    void look();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawFace();
    // From the drawing's twelve o'clock around its centre to the widget, turned by the degrees.
    QTransform handTransform(double degrees) const;
    // The widget's pixels a hand covers at this turn.
    QRect handArea(double degrees, const QRectF& hand) const;

    const Clock& m_clock;
    OnScreenTimer* m_timer;
    ClockHands m_hands;
    QPixmap m_face;
};

} // namespace tavren
