#pragma once

#include <QByteArray>
#include <QString>

namespace tavren {

// The full path by which a message names a file given relative to the working directory.
QString fullPath(const QString& path);

// "Cannot open file "<full path>". <system reason>"
QString cannotOpenMessage(const QString& path, int errorNumber);
// "Cannot open file "<full path>". <reason>"
QString cannotOpenMessage(const QString& path, const QString& reason);
// "Cannot create file "<full path>". <system reason>"
QString cannotCreateMessage(const QString& path, int errorNumber);
// "Cannot create file "<full path>". <reason>"
QString cannotCreateMessage(const QString& path, const QString& reason);
// "\"<full path>\" dosyası çok büyük: yalnızca ilk <limit in KB> KB okundu": a file of a kind that
// is small by nature was read only up to its limit.
QString fileCutMessage(const QString& path, qsizetype limit);
// The reason given for a path that names something other than a regular file.
QString notRegularFileReason();

// Reads a whole file; throws AppError with the "Cannot open file" text on failure. Only a
// regular file is read: a folder gives the reason "Is a directory", a named pipe, a socket or a
// device "Not a regular file", at once and without waiting for a writer.
QByteArray readWholeFile(const QString& path);
// Reads at most the first `limit` bytes of a file, as readWholeFile reads a whole one.
QByteArray readFileStart(const QString& path, qsizetype limit);
// Reads at most the last `limit` bytes of a file, as readWholeFile reads a whole one.
QByteArray readFileEnd(const QString& path, qsizetype limit);
// Throws AppError as readWholeFile does when the path names something other than a regular
// file; a path that names nothing passes, and the open that follows reports it.
void refuseSpecialFile(const QString& path);

} // namespace tavren
