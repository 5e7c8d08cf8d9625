/*
 * Builds the orange countdown panel from three labels (intro, time, outro) and a hidden holiday
 * face with a title and a name in the same space. showHoliday swaps between the two faces and
 * records the choice in m_onHoliday. reshowCountdown consults that flag, so the time label comes
 * back only when no holiday is in force. showCountdown only sets the text, so calling it during a
 * holiday shows nothing.
 */
#include "window/CountdownRegion.h"

#include "window/FittingFont.h"
#include "window/LayoutParts.h"
#include "window/WindowFonts.h"

namespace tavren {

CountdownRegion::CountdownRegion(QWidget* parent)
    : QWidget(parent) {
    const QRect area(410, 233, 207, 121);
    place(this, "countdown", area);
    m_panel = panel(this, "countdownPanel", QRect(QPoint(0, 0), area.size()), kOrange,
                    Panel::Bevel::SunkenSunken, 5);
    const QFont font = windowFont(msSansSerif(), 19, true);
    m_intro = label(m_panel, QStringLiteral("countdownIntro"), QStringLiteral("Zilin çalmasına "),
                    27, 16, font, kNavy);
    m_countdown = label(m_panel, QStringLiteral("countdownLabel"), QStringLiteral("00:00:00"), 62,
                        46, font, Qt::white);
    // The countdown sits in the middle of its panel whatever time it shows.
    m_countdown->setAlignment(Qt::AlignCenter);
    // The panel is 207 wide and the label starts at x 62, so the label becomes 83 wide and is
    // symmetric about the panel's middle.
    m_countdown->resize(m_panel->width() - 2 * m_countdown->x(), m_countdown->height());
    m_outro = label(m_panel, QStringLiteral("countdownOutro"), QStringLiteral("kaldı"), 81, 76,
                    font, kNavy);
    // buildHolidayFace copies m_intro's font, palette and position, so it has to run after m_intro
    // exists.
    buildHolidayFace();
}

void CountdownRegion::buildHolidayFace() {
    // The title and the name in the colour of the countdown's words (the white of its time is
    // hard to read on a light panel colour, and a name is longer than a time), over the panel's
    // inner width.
    const int margin = 10;
    const int width = m_panel->width() - 2 * margin;
    m_holidayTitle = new QLabel(QStringLiteral("Bugün tatil"), m_panel);
    m_holidayTitle->setObjectName(QStringLiteral("holidayTitle"));
    m_holidayTitle->setFont(m_intro->font());
    m_holidayTitle->setPalette(m_intro->palette());
    m_holidayTitle->setAlignment(Qt::AlignCenter);
    m_holidayTitle->setGeometry(margin, m_intro->y(), width, m_intro->height());
    m_holidayName = new QLabel(m_panel);
    m_holidayName->setObjectName(QStringLiteral("holidayName"));
    m_holidayName->setPalette(m_intro->palette());
    m_holidayName->setAlignment(Qt::AlignCenter);
    m_holidayName->setWordWrap(true);
    // The name starts 6 pixels below the title and fills the panel down to 10 pixels from its
    // bottom, giving word wrap room for long names.
    const int nameTop = m_holidayTitle->geometry().bottom() + 6;
    m_holidayName->setGeometry(margin, nameTop, width, m_panel->height() - nameTop - margin);
    m_holidayTitle->hide();
    m_holidayName->hide();
}

void CountdownRegion::showCountdown(const QString& text) {
    m_countdown->setText(text);
}

void CountdownRegion::showHoliday(const std::optional<Holiday>& holiday) {
    const bool on = holiday.has_value();
    m_onHoliday = on;
    m_intro->setVisible(!on);
    m_countdown->setVisible(!on);
    m_outro->setVisible(!on);
    m_holidayTitle->setVisible(on);
    m_holidayName->setVisible(on);
    if (!on)
        return;
    // The font is recomputed from the countdown's font and the name box's size each time a holiday
    // is shown, because holiday names differ in length.
    m_holidayName->setFont(fittingFont(m_countdown->font(), holiday->name, m_holidayName->size()));
    m_holidayName->setText(holiday->name);
}

void CountdownRegion::reshowCountdown() {
    m_countdown->setVisible(!m_onHoliday);
}

void CountdownRegion::setColour(const QColor& colour) {
    m_panel->setColor(colour);
}

} // namespace tavren
