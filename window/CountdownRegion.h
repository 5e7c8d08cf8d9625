#pragma once

#include "bells/Holiday.h"

#include <QWidget>
#include <optional>

class QLabel;

namespace tavren {

class Panel;

// The orange panel over the manual bells. On a school day it counts down to the next bell
// ("Zilin çalmasına 00:12:34 kaldı"); while a holiday is in force it shows "Bugün tatil" over
// the holiday's name instead.
class CountdownRegion : public QWidget {
    Q_OBJECT
public:
    explicit CountdownRegion(QWidget* parent);

    // The time left until the next bell.
    void showCountdown(const QString& text);
    // The holiday face while a holiday is in force, the countdown when there is none.
    void showHoliday(const std::optional<Holiday>& holiday);
    // Shows the countdown again unless a holiday is in force, whatever hid it meanwhile.
    void reshowCountdown();
    void setColour(const QColor& colour);

private:
    // The holiday face, hidden until a holiday is in force.
    void buildHolidayFace();

    Panel* m_panel;
    QLabel* m_intro;
    QLabel* m_countdown;
    QLabel* m_outro;
    QLabel* m_holidayTitle = nullptr;
    QLabel* m_holidayName = nullptr;
    bool m_onHoliday = false;
};

} // namespace tavren
