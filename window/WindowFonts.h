#pragma once

#include <QFont>

namespace tavren {

// The window keeps the typefaces it was designed with by name. Where one is missing, a close
// one stands in for it, chosen so that every caption still fits its control:
//   MS Sans Serif -> Liberation Sans (the same widths as the original's TrueType successor)
//   Verdana       -> DejaVu Sans (drawn from the same widths)
//   Tahoma        -> DejaVu Sans Condensed (Tahoma is the narrow sister of Verdana)
// The substitutes come with the fonts-liberation2, fonts-dejavu-core and fonts-dejavu-extra
// packages. Installing them twice does no harm.
void installFontSubstitutions();

// A font of the window: a family, a character height in pixels and a weight.
QFont windowFont(const QString& family, int pixelHeight, bool bold = false);

} // namespace tavren
