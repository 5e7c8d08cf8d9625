/*
 * Holds the window's typeface names, its two named fonts and the small builders that name, place,
 * colour and label controls.
 */
#include "window/LayoutParts.h"

#include "resources/Pictures.h"
#include "window/WindowFonts.h"

#include <QIcon>
#include <QPushButton>

namespace tavren {

QString msSansSerif() {
    return QStringLiteral("MS Sans Serif");
}

QString verdana() {
    return QStringLiteral("Verdana");
}

QString tahoma() {
    return QStringLiteral("Tahoma");
}

QFont buttonFont() {
    return windowFont(msSansSerif(), 13, true);
}

QFont titleFont() {
    return windowFont(verdana(), 21, true);
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    // Works on a copy of the palette, so the other roles keep their colours.
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect geometry,
                    const QFont& font, const QString& pictureName, int pictureSide) {
    auto* b = place(new QPushButton(text, parent), name, geometry);
    b->setFont(font);
    // The same square size is used for the picture and the icon.
    const QSize side(pictureSide, pictureSide);
    b->setIcon(QIcon(picture(pictureName, side)));
    b->setIconSize(side);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

Panel* panel(QWidget* parent, const char* name, QRect geometry, const QColor& colour,
             Panel::Bevel bevel, int bevelWidth) {
    // The bevel is fixed at construction; only the colour is set afterwards.
    auto* p = place(new Panel(parent, bevel, bevelWidth), name, geometry);
    p->setColor(colour);
    return p;
}

void sayWhatItDoes(QWidget& button, const QString& purpose) {
    button.setToolTip(purpose);
    button.setAccessibleName(purpose);
}

// Links each control to the one before it; with no previous the first control leads, and an empty
// list returns previous as given.
QWidget* chainTabOrder(QWidget* previous, const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    return previous;
}

} // namespace tavren
