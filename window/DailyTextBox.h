#pragma once

#include <QTextEdit>

namespace tavren {

// The box of the text of the day. Tab moves the focus on, as everywhere else in the window, so
// that the keyboard never gets caught in the box; Ctrl+Tab types a tab while the box is editable.
class DailyTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit DailyTextBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tavren
