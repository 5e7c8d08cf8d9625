#pragma once

#include <QWidget>

namespace tavren {

class Clock;

// The top of the right column: the white picture frame with the scrolling banner and the
// analog clock, which reads the time from the program's clock.
class ClockRegion : public QWidget {
    Q_OBJECT
public:
    ClockRegion(const Clock& clock, QWidget* parent);
};

} // namespace tavren
