#include "sound/Announcements.h"

#include "core/AppError.h"
#include "core/FolderEntry.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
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
    // The Turkish alphabet's own order, which Qt takes from the ICU library it is built with
    // (not from the system's locales): Ç after C, Ğ after G, I and ı before İ and i, Ö after O,
    // Ş after S, Ü after U.
    QCollator turkish(QLocale(QLocale::Turkish, QLocale::Turkey));
    turkish.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&turkish](const QString& a, const QString& b) {
        const int caseBlind = turkish.compare(a, b);
        return caseBlind != 0 ? caseBlind < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}

} // namespace tavren
