#pragma once

#include <QWidget>

class QToolButton;

namespace tavren {

// A pair of left and right arrows holding a position: the left arrow lowers it by one, the
// right arrow raises it by one, within the control's range, then `clicked` is emitted, whichever
// arrow it was.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setRange(int minimum, int maximum);

    QToolButton* leftArrow() const { return m_left; }
    QToolButton* rightArrow() const { return m_right; }

Q_SIGNALS:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int by);

    QToolButton* m_left;
    QToolButton* m_right;
    int m_position = 0;
    int m_minimum = 0;
    int m_maximum = 100;
};

} // namespace tavren
