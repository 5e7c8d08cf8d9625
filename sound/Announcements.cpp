#include "sound/Announcements.h"

#include "core/AppError.h"
#include "core/FolderEntry.h"

#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

namespace tavren {

QStringList listAnnouncements(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        throw AppError(QStringLiteral("The specified file was not found"));
    QStringList names;
    for (const FolderEntry& entry : readFolder(folder)) {
        if (S_ISREG(entry.mode) && !entry.name.startsWith(QLatin1Char('.')))
            names.append(entry.name);
    }
    return sortedCaseBlind(names);
}

QStringList sortedCaseBlind(QStringList names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int caseBlind = QString::compare(a, b, Qt::CaseInsensitive);
        return caseBlind != 0 ? caseBlind < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}

} // namespace tavren
