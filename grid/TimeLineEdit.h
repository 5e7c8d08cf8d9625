#pragma once

#include <QLineEdit>

namespace tavren {

// The editor of a timetable cell: a line in which the time is typed the way people write it
// ("8:30:20", "08.30.20", "083020"); the text is read as a time only when the entry is
// committed, so neither the order nor the speed of the keys can move a digit to another part.
// The up and down arrow keys and the wheel step the hours, minutes or seconds that the cursor
// stands in.
class TimeLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void step(int steps);

    int m_wheelAngle = 0; // the turn of the wheel not yet used for a whole step
};

} // namespace tavren
