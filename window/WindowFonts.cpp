#include "window/WindowFonts.h"

#include <QStringList>

namespace tavren {

void installFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans Condensed"),
                                                          QStringLiteral("DejaVu Sans")});
}

QFont windowFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    // A pixel size keeps the character height the same whatever the screen's dots per inch, which
    // a point size would not.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace tavren
