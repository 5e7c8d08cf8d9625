#pragma once

#include <QString>

namespace tavren {

// The application's title, built from an executable's path: the file name without its folder,
// cut at its first full stop, every character after the first in lower case, at most 127
// characters. It is the caption of the error dialog and the notification icon's tooltip.
QString applicationTitleFor(const QString& executablePath);

// The title of the running program.
QString applicationTitle();

} // namespace tavren
