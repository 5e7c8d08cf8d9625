#include "grid/TimeLineEdit.h"

#include "timetable/TimeEntry.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace tavren {

namespace {

// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

} // namespace

TimeLineEdit::TimeLineEdit(QWidget* parent)
    : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    setInputMethodHints(Qt::ImhPreferNumbers);
}

void TimeLineEdit::keyPressEvent(QKeyEvent* event) {
    // Taken here also when the text is not a time, so that the arrow keys never leave the cell.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        step(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TimeLineEdit::wheelEvent(QWheelEvent* event) {
    m_wheelAngle += event->angleDelta().y();
    const int steps = m_wheelAngle / kWheelNotch;
    m_wheelAngle -= steps * kWheelNotch;
    if (steps != 0)
        step(steps);
    event->accept();
}

void TimeLineEdit::step(int steps) {
    const auto stepped = stepTypedTime(text(), cursorPosition(), steps);
    if (!stepped)
        return;
    setText(stepped->text);
    setCursorPosition(stepped->cursor);
}

} // namespace tavren
