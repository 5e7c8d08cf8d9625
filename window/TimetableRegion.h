#pragma once

#include "grid/CellStyle.h"

#include <QWidget>
#include <array>
#include <functional>

class QPushButton;
class QTabWidget;

namespace tavren {

struct DayInfo;
class Panel;
class TimetableView;
class Week;

// The timetable area: the seven weekday tabs with their grids in front of the panel, the bell
// headings and period numbers on white strips in front of the tabs, and the two editing
// buttons below.
class TimetableRegion : public QWidget {
    Q_OBJECT
public:
    // The rule that may colour a cell of a weekday's grid as it is drawn.
    using DrawRule = std::function<void(const DayInfo& day, int row, int column, CellStyle& style)>;

    TimetableRegion(Week& week, QWidget* parent);

    // Brings a weekday's tab to the front.
    void showDay(const DayInfo& day);
    // Draws a weekday's grid again.
    void refresh(const DayInfo& day);
    QString cellText(const DayInfo& day, int row, int column) const;
    // Locks or unlocks the seven grids together: editing, and single cells or whole rows.
    void setUnlocked(bool on);
    void setDrawRule(const DrawRule& rule);
    void setPanelColour(const QColor& colour);

    // Puts the tab bar, the grids and the two buttons in the window's Tab order after `previous`
    // and returns the last of them. Only the grid of the tab shown takes the focus.
    QWidget* joinTabOrder(QWidget* previous);

Q_SIGNALS:
    void unlockRequested();
    void saveRequested();

private:
    TimetableView& view(const DayInfo& day) const;

    Panel* m_panel;
    QPushButton* m_unlockButton;
    QPushButton* m_saveButton;
    QTabWidget* m_dayTabs;
    std::array<TimetableView*, 7> m_dayViews{};
};

} // namespace tavren
