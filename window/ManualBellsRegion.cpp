/*
 * Builds the manual-bells region at a fixed place in the window: a coloured panel filling it, two
 * picture-only colour buttons near its top, a title panel laid over it, and four stacked text
 * buttons. Each click is forwarded unchanged as one of the region's signals, so the region rings
 * nothing and recolours only its own two panels when asked.
 */
#include "window/ManualBellsRegion.h"

#include "resources/Pictures.h"
#include "window/LayoutParts.h"

#include <QPushButton>
#include <QToolButton>

namespace tavren {
namespace {

// A colour button shows only a picture; its tooltip and accessible name say what it recolours.
QToolButton* colourButton(QWidget* parent, const char* name, int x, const QString& pictureName,
                          const QString& purpose) {
    // The y of 144 is in the panel's coordinates, which puts both colour buttons above the title
    // panel starting at 185.
    auto* b = place(new QToolButton(parent), name, QRect(x, 144, 47, 35));
    sayWhatItDoes(*b, purpose);
    const QSize side(32, 24);
    b->setIcon(QIcon(picture(pictureName, side)));
    b->setIconSize(side);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

ManualBellsRegion::ManualBellsRegion(QWidget* parent)
    : QWidget(parent) {
    // Window coordinates: the region spans x 391 to 636 and y 213 to 607.
    const QRect area(391, 213, 246, 395);
    place(this, "manualBells", area);
    m_panel = panel(this, "manualBellPanel", QRect(QPoint(0, 0), area.size()), kGreen);
    m_backgroundColourButton =
        colourButton(m_panel, "backgroundColourButton", 50, QStringLiteral("swatches1"),
                     QStringLiteral("Pencere ve başlık rengini değiştir"));
    m_panelColourButton =
        colourButton(m_panel, "panelColourButton", 144, QStringLiteral("swatches2"),
                     QStringLiteral("Panel rengini değiştir"));
    // A child of the region made after the main panel, so it lies in front of it, across x 21 to
    // 225 and y 185 to 231.
    m_titlePanel = panel(this, "manualBellTitlePanel", QRect(21, 185, 205, 47), kOrange);
    label(m_titlePanel, QStringLiteral("manualBellTitle"), QStringLiteral("Manuel Zil Çal"), 19, 8,
          titleFont(), kNavy);
    const QString bell = QStringLiteral("button-bell");
    // The three bell buttons stack 36 pixels apart from y 235, each touching the next; Durdur
    // starts at 344, one pixel below the exit bell's last row at 342.
    m_entryBellButton = button(m_panel, "entryBellButton", QStringLiteral("Giriş Zili Çal"),
                               QRect(18, 235, 206, 36), buttonFont(), bell, 24);
    m_teacherBellButton = button(m_panel, "teacherBellButton", QStringLiteral("Öğretmen Zili Çal"),
                                 QRect(18, 271, 206, 36), buttonFont(), bell, 24);
    m_exitBellButton = button(m_panel, "exitBellButton", QStringLiteral("Çıkış Zili Çal"),
                              QRect(18, 307, 206, 36), buttonFont(), bell, 24);
    m_stopButton = button(m_panel, "stopButton", QStringLiteral("Durdur"), QRect(18, 344, 206, 36),
                          buttonFont(), QStringLiteral("cross"), 24);

    // Signal-to-signal connections: a click re-emits the region's signal with no handler in
    // between.
    connect(m_entryBellButton, &QPushButton::clicked, this, &ManualBellsRegion::entryBellRequested);
    connect(m_teacherBellButton, &QPushButton::clicked, this,
            &ManualBellsRegion::teacherBellRequested);
    connect(m_exitBellButton, &QPushButton::clicked, this, &ManualBellsRegion::exitBellRequested);
    connect(m_stopButton, &QPushButton::clicked, this, &ManualBellsRegion::stopRequested);
    connect(m_backgroundColourButton, &QToolButton::clicked, this,
            &ManualBellsRegion::backgroundColourRequested);
    connect(m_panelColourButton, &QToolButton::clicked, this,
            &ManualBellsRegion::panelColourRequested);
}

void ManualBellsRegion::setPanelColour(const QColor& colour) {
    m_panel->setColor(colour);
}

void ManualBellsRegion::setTitleColour(const QColor& colour) {
    m_titlePanel->setColor(colour);
}

QWidget* ManualBellsRegion::joinTabOrder(QWidget* previous) {
    // The order runs from the two colour buttons down through the bells to Durdur, which is
    // returned as the last.
    return chainTabOrder(previous,
                         {m_backgroundColourButton, m_panelColourButton, m_entryBellButton,
                          m_teacherBellButton, m_exitBellButton, m_stopButton});
}

} // namespace tavren
