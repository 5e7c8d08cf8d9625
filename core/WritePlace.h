#pragma once

#include <QByteArray>
#include <QString>

namespace tavren {

// Whether a canonical path is a canonical folder or lies beneath it: "/okul/txtler" lies in
// "/okul", "/okul2" does not, and every path lies in "/".
bool liesIn(const QByteArray& path, const QByteArray& folder);

// The folder part of a path, "." for a bare name.
QByteArray folderOf(const QByteArray& path);

// The reason given for a file that a symbolic link would have written outside the school folder.
QString outsideSchoolFolderReason();

// Throws AppError "Cannot create file "<full path>". <reason>" when writing `path` would put
// bytes outside the folder it belongs to; `target` is the file the write replaces: `path` itself,
// or for a symbolic link the file it leads to. The folder a path belongs to is the school folder,
// the working directory, for every relative path and for a full path into it, and for a full
// path elsewhere the folder that path names.
void refuseWriteOutsideFolder(const QString& path, const QByteArray& target);

} // namespace tavren
