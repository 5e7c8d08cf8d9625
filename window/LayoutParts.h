#pragma once

#include "window/Panel.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QString>
#include <vector>

class QPushButton;
class QWidget;

namespace tavren {

// The colours, typefaces and builders the window's regions place their controls with. Every
// control gets its object name and its place in its parent, in pixels: nothing moves when the
// window is resized.
inline const QColor kOrange(0xFF, 0x80, 0x00);
inline const QColor kGreen(0xB1, 0xCE, 0x11);
inline const QColor kNavy(0x00, 0x00, 0x80);
inline const QColor kBlue(0x00, 0x00, 0xFF);
inline const QColor kRed(0xFF, 0x00, 0x00);

QString msSansSerif();
QString verdana();
QString tahoma();
// The captions of the bell, editing and announcement buttons.
QFont buttonFont();
// The titles on the orange heading panels.
QFont titleFont();

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

template <typename W> W* place(W* widget, const char* name, QRect geometry) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// A label sized to its text; it draws on its parent's background.
template <typename L = QLabel>
L* label(QWidget* parent, const QString& name, const QString& text, int x, int y, const QFont& font,
         const QColor& colour = QColor()) {
    auto* l = new L(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    if (colour.isValid())
        setColour(l, QPalette::WindowText, colour);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A button with a square picture beside its caption; a hand shows that it can be pressed.
QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect geometry,
                    const QFont& font, const QString& pictureName, int pictureSide);

Panel* panel(QWidget* parent, const char* name, QRect geometry, const QColor& colour,
             Panel::Bevel bevel = Panel::Bevel::RaisedSunken, int bevelWidth = 3);

// A button that shows only a picture says in its tooltip and accessible name what it does.
void sayWhatItDoes(QWidget& button, const QString& purpose);

// Tab moves through `controls` in turn, after `previous` (none: they lead). Returns the last.
QWidget* chainTabOrder(QWidget* previous, const std::vector<QWidget*>& controls);

} // namespace tavren
