#pragma once

#include <QByteArray>
#include <QString>

namespace tavren {

// The name of the new file that writeWholeFile writes beside an old one before it takes the old
// one's place: ".<file name>.<seven random lowercase letters or digits>.tmp" in the same folder,
// hidden, so that no list of the folder shows it should the program stop before the swap.
QByteArray temporaryFileBeside(const QByteArray& path);

// Whether a file name (without its folder) is one that temporaryFileBeside makes.
bool isTemporaryFileName(const QByteArray& name);

// Removes what a save stopped halfway (a kill, a power cut) left in a folder: the regular files
// named as temporaryFileBeside names them. A link is never removed or followed, whatever its
// name, and a folder that is itself a link is not looked into; other names stay.
void removeStaleTemporaryFiles(const QString& folder);

} // namespace tavren
