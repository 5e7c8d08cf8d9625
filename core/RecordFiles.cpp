/*
 * Locates, names, prunes and reads the bell record's day files. A day's file name is made from its
 * date and read back into one. Expiry compares those dates with today minus kRecordKeptDays.
 * Reading takes only the tail of a file through readFileEnd and parses it line by line.
 */
#include "core/RecordFiles.h"

#include "core/FileAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>

namespace tavren {

QString recordFolderFor(const QByteArray& stateHome, const QString& home) {
    const QString fromEnvironment = QFile::decodeName(stateHome);
    const QString state = QDir::isAbsolutePath(fromEnvironment)
                              ? fromEnvironment
                              : QDir(home).filePath(QStringLiteral(".local/state"));
    return QDir::cleanPath(QDir(state).filePath(QStringLiteral("tavren")));
}

QString recordFolder() {
    return recordFolderFor(qgetenv("XDG_STATE_HOME"), QDir::homePath());
}

QString recordFileName(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log");
}

std::optional<QDate> recordFileDate(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})\\.log$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    // A name such as "2026-02-30.log" matches the pattern but makes an invalid QDate, so it is not
    // taken as a record file.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QStringList expiredRecordFiles(const QStringList& names, const QDate& today) {
    // A file exactly kRecordKeptDays old is kept: with today 2027-01-10, oldestKept is 2025-12-06
    // and only earlier dates expire.
    const QDate oldestKept = today.addDays(-kRecordKeptDays);
    QStringList expired;
    for (const QString& name : names) {
        const std::optional<QDate> date = recordFileDate(name);
        if (date && *date < oldestKept)
            expired.append(name);
    }
    return expired;
}

void removeExpiredRecords(const QString& folder, const QDate& today) {
    const QDir dir(folder);
    // The "*.log" filter only narrows the list; expiredRecordFiles still drops any name that is
    // not a valid record date.
    const QStringList names = dir.entryList({QStringLiteral("*.log")}, QDir::Files);
    for (const QString& name : expiredRecordFiles(names, today))
        QFile::remove(dir.filePath(name));
}

QList<RecordEntry> readRecordDay(const QString& folder, const QDate& date) {
    const QString path = QDir(folder).filePath(recordFileName(date));
    const QFileInfo info(path);
    // A dangling link counts as present, so the read fails with AppError instead of showing an
    // empty day.
    if (!info.exists() && !info.isSymLink())
        return {};
    QByteArray bytes = readFileEnd(path, kRecordReadLimit);
    // What was cut off at the start may have left the first line in part: it is not shown.
    if (info.size() > kRecordReadLimit)
        bytes.remove(0, bytes.indexOf('\n') + 1);

    QList<RecordEntry> entries;
    // The final newline leaves an empty last piece, which parseRecordLine rejects as too short.
    for (const QByteArray& line : bytes.split('\n')) {
        if (const std::optional<RecordEntry> entry = parseRecordLine(QString::fromUtf8(line)))
            entries.append(*entry);
    }
    return entries;
}

} // namespace tavren
