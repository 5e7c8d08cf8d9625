#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <sys/types.h>

namespace tavren {

// One name in a folder: the name as the program shows and compares it, the bytes by which the
// system knows it, and the kind of file it names (symbolic links followed; 0 when that cannot be
// found out, as for a broken link).
struct FolderEntry {
    QString name;
    QByteArray nativeName;
    mode_t mode = 0;
};

// The name that a file name's bytes stand for: UTF-8 when they are valid UTF-8, else
// Windows-1254, in which names copied from older school computers come.
QString decodeFileName(const QByteArray& nativeName);

// Every entry of a folder but "." and "..", in the folder's own order; none when the folder
// cannot be read. An empty folder name is the working directory.
QList<FolderEntry> readFolder(const QString& folder);

// The bytes by which to open a path relative to the working directory: the path in the system's
// encoding when that names an entry; else the bytes of the entry of its folder whose name reads
// as the path's file name, so that a file whose name is not UTF-8 opens under the name shown
// for it.
QByteArray nativePath(const QString& path);

} // namespace tavren
