#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;

namespace tavren {

class Panel;
class UpDown;

// The text of the day: its panel with the title, the number of the day shown, the pager that
// turns to the day before or after, and the box that shows the text.
class DailyTextRegion : public QWidget {
    Q_OBJECT
public:
    explicit DailyTextRegion(QWidget* parent);

    // Start-up: readies the box and shows the text of this day of the month.
    void openOnDay(int day);
    // Shows the text of the day the pager turned to, kept within the days of a month.
    void showPagedText();
    void setPanelColour(const QColor& colour);

    // Puts the pager's arrows and the box in the window's Tab order after `previous` and returns
    // the last of them.
    QWidget* joinTabOrder(QWidget* previous);

Q_SIGNALS:
    // The user turned the pager.
    void paged();

private:
    Panel* m_panel;
    QLabel* m_number;
    UpDown* m_pager;
    QTextEdit* m_view;
};

} // namespace tavren
