#pragma once

#include <QString>
#include <QStringList>

namespace tavren {

// The announcements in a folder: the names, with their extensions, of its plain files (symbolic
// links to files count as files; folders, hidden files and special files are left out), sorted
// by sortedCaseBlind. A name that is not UTF-8 is read as Windows-1254 (see decodeFileName). The
// folder is read where it is; the current directory never changes.
// Throws AppError "The specified file was not found" when the folder does not exist.
QStringList listAnnouncements(const QString& folder);

// Names in Turkish alphabetical order without regard to case; names that this order holds equal
// (that differ only in case) are put in the order of their characters' codes, so the result never
// depends on the order the names came in.
QStringList sortedCaseBlind(QStringList names);

} // namespace tavren
