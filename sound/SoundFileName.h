#pragma once

#include <QString>
#include <QStringList>

namespace tavren {

// The name of the file to open for a sound name, given the names of the files in its folder:
// the name itself when the folder holds it, else the one file whose name differs from it only in
// letter case or by trailing blanks (school folders come from computers whose file names work
// that way). With no such file, or more than one, the name is kept as it is.
QString matchSoundFileName(const QString& name, const QStringList& filesInFolder);

// The path to open for a sound path relative to the working directory: the path itself when it
// names an existing file, else the folder's one close match found by matchSoundFileName. Names
// in the folder that are not UTF-8 take part as decodeFileName reads them; nativePath gives the
// bytes to open the result by.
QString findSoundFile(const QString& path);

} // namespace tavren
