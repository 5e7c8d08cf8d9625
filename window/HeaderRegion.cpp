/*
 * Builds the window's top strip from fixed pixel positions and lets the window write the date, day
 * and time into its three boxes. Each box sits 5 pixels under a 3-pixel rule of the same x and
 * width, and each caption sits above its rule. The time and date arrive together on each tick,
 * while the day name is set on its own.
 */
#include "window/HeaderRegion.h"

#include "core/TimeText.h"
#include "resources/Pictures.h"
#include "window/LayoutParts.h"
#include "window/WindowFonts.h"

#include <QFrame>
#include <QLineEdit>

namespace tavren {
namespace {

// A blue rule with a thin black outline.
void rule(QWidget* parent, const char* name, int x) {
    auto* frame = place(new QFrame(parent), name, QRect(x, 41, 125, 3));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    setColour(frame, QPalette::WindowText, Qt::black);
    setColour(frame, QPalette::Window, kBlue);
    frame->setAutoFillBackground(true);
}

// A header box: bold red text in the middle.
QLineEdit* headerBox(QWidget* parent, const char* name, int x) {
    auto* edit = place(new QLineEdit(parent), name, QRect(x, 46, 125, 24));
    edit->setFont(windowFont(msSansSerif(), 15, true));
    edit->setAlignment(Qt::AlignCenter);
    setColour(edit, QPalette::Text, kRed);
    return edit;
}

} // namespace

HeaderRegion::HeaderRegion(QWidget* parent)
    : QWidget(parent) {
    // The region spans the ribbon and the boxes from the window's top left corner.
    place(this, "header", QRect(0, 0, 538, 83));
    // The label starts 7 pixels left of and 19 above the region, so the edges of the 100 by 100
    // picture, drawn from its top left, are cut off by the region's edges.
    auto* ribbon = place(new QLabel(this), "ribbon", QRect(-7, -19, 100, 102));
    ribbon->setPixmap(picture(QStringLiteral("ribbon"), QSize(100, 100)));
    ribbon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFont captionFont = windowFont(verdana(), 19, true);
    label(this, QStringLiteral("dateCaption"), QStringLiteral("Tarih"), 146, 16, captionFont,
          kNavy);
    label(this, QStringLiteral("dayCaption"), QStringLiteral("Gün"), 303, 16, captionFont, kNavy);
    label(this, QStringLiteral("timeCaption"), QStringLiteral("Saat"), 450, 16, captionFont, kNavy);
    rule(this, "dateRule", 113);
    rule(this, "dayRule", 263);
    rule(this, "timeRule", 413);
    m_dateBox = headerBox(this, "dateBox", 113);
    m_dayBox = headerBox(this, "dayBox", 263);
    m_timeBox = headerBox(this, "timeBox", 413);
}

// The day box is left alone here; showDayName sets it.
void HeaderRegion::showMoment(const QString& timeText, const QDate& date) {
    m_timeBox->setText(timeText);
    m_dateBox->setText(dateText(date));
}

void HeaderRegion::showDayName(const QString& dayName) {
    m_dayBox->setText(dayName);
}

// Returns the box's text as it stands, whatever was last written to it.
QString HeaderRegion::dayName() const {
    return m_dayBox->text();
}

QWidget* HeaderRegion::joinTabOrder(QWidget* previous) {
    return chainTabOrder(previous, {m_dateBox, m_dayBox, m_timeBox});
}

} // namespace tavren
