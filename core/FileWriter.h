#pragma once

#include <QByteArray>
#include <QString>

namespace tavren {

// Replaces a file's whole content so that a full or failing disk never leaves a damaged file:
// the new content goes into a new file beside the old one, which takes the old one's place only
// once every byte of it is on the disk. A file marked read-only is never replaced, for any user.
// A symbolic link is followed, and stays, only while its target lies in the folder the path
// belongs to (the school folder for the program's files; see refuseWriteOutsideFolder); one that
// leads out of it, directly, through further links or through a linked folder, is refused and
// nothing is written anywhere.
// Throws AppError "Cannot create file "<full path>". <system reason>" on any failure; the file
// then keeps its old content.
void writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace tavren
