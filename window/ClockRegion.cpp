/*
 * Lays out the top of the right column as a white panel filling the region with the banner inside
 * it. The analog clock is a direct child of the region, created after the panel so it sits above
 * it.
 */
#include "window/ClockRegion.h"

#include "window/AnalogClock.h"
#include "window/Banner.h"
#include "window/LayoutParts.h"

namespace tavren {

ClockRegion::ClockRegion(const Clock& clock, QWidget* parent)
    : QWidget(parent) {
    const QRect area(646, 5, 314, 309);
    place(this, "clockAndBanner", area);
    Panel* frame = panel(this, "pictureFrame", QRect(QPoint(0, 0), area.size()), Qt::white);
    place(new Banner(frame), "banner", QRect(7, 7, 295, 85));
    place(new AnalogClock(clock, this), "analogClock", QRect(9, 95, 295, 206));
}

} // namespace tavren
