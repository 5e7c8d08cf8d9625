#pragma once

#include "core/RecordLine.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavren {

// The folder of the bell record: "tavren" in the user's state folder, which is $XDG_STATE_HOME
// when that is an absolute path and "~/.local/state" otherwise (an empty or relative value is
// not used, as for every program that follows the desktop's folder rules).
QString recordFolderFor(const QByteArray& stateHome, const QString& home);
// The folder of the bell record of this user, from the environment.
QString recordFolder();

// The file of one day's record: "2026-12-14.log".
QString recordFileName(const QDate& date);
// The day a file of the record holds; nothing for a name that is not one of the record's.
std::optional<QDate> recordFileDate(const QString& fileName);

// How long a day's record is kept.
inline constexpr int kRecordKeptDays = 400;
// The names among `names` of the record files older than kRecordKeptDays on `today`; every other
// name, and every file that is not one of the record's, stays.
QStringList expiredRecordFiles(const QStringList& names, const QDate& today);
// Removes the expired record files of the folder; a folder that cannot be read or a file that
// cannot be removed is left as it is.
void removeExpiredRecords(const QString& folder, const QDate& today);

// At most this much of the end of a day's file is read, so that a file grown beyond reason
// cannot freeze the window that shows it.
inline constexpr qsizetype kRecordReadLimit = 4 * 1024 * 1024;

// The lines of one day's record in the order they were written; none when there is no file for
// that day. Lines that cannot be read as record lines are left out. Throws AppError with the
// "Cannot open file" text when the file is there but cannot be read.
QList<RecordEntry> readRecordDay(const QString& folder, const QDate& date);

} // namespace tavren
