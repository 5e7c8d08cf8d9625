/*
 * Two arrow buttons that split the widget's width between them and hold a clamped position, which
 * each click moves by one.
 */
#include "window/UpDown.h"

#include <QToolButton>

namespace tavren {

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , m_left(new QToolButton(this))
    , m_right(new QToolButton(this)) {
    m_left->setObjectName(QStringLiteral("leftArrow"));
    m_left->setArrowType(Qt::LeftArrow);
    m_right->setObjectName(QStringLiteral("rightArrow"));
    m_right->setArrowType(Qt::RightArrow);
    // While an arrow is held down it repeats its click, and each repeat steps once and emits
    // clicked once.
    m_left->setAutoRepeat(true);
    m_right->setAutoRepeat(true);
    connect(m_left, &QToolButton::clicked, this, [this] { step(-1); });
    connect(m_right, &QToolButton::clicked, this, [this] { step(+1); });
}

void UpDown::setPosition(int position) {
    m_position = std::clamp(position, m_minimum, m_maximum);
}

void UpDown::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    // An inverted range collapses: setRange(5, 2) gives 5..5, and the position is clamped into it.
    m_maximum = std::max(minimum, maximum);
    setPosition(m_position);
}

void UpDown::step(int by) {
    setPosition(m_position + by);
    // clicked is emitted even when clamping kept the position the same. At the maximum, the right
    // arrow still sends the signal.
    Q_EMIT clicked();
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int half = width() / 2;
    m_left->setGeometry(0, 0, half, height());
    // The right arrow takes the odd pixel: a width of 31 gives 15 and 16.
    m_right->setGeometry(half, 0, width() - half, height());
}

} // namespace tavren
