#include "sound/Announcements.h"

#include "core/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tavren {

QStringList listAnnouncements(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        throw AppError(QStringLiteral("The specified file was not found"));
    return sortedCaseBlind(QDir(folder).entryList(QDir::Files, QDir::Unsorted));
}

QStringList sortedCaseBlind(QStringList names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int caseBlind = QString::compare(a, b, Qt::CaseInsensitive);
        return caseBlind != 0 ? caseBlind < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}

} // namespace tavren
