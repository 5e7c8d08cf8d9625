#pragma once

#include <QByteArray>
#include <QString>

namespace tavren {

// The full path by which a message names a file given relative to the working directory.
QString fullPath(const QString& path);

// "Cannot open file "<full path>". <system reason>"
QString cannotOpenMessage(const QString& path, int errorNumber);
// "Cannot create file "<full path>". <system reason>"
QString cannotCreateMessage(const QString& path, int errorNumber);

// Reads a whole file; throws AppError with the "Cannot open file" text on failure.
QByteArray readWholeFile(const QString& path);

} // namespace tavren
