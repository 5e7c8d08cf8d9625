/*
 * Builds the program's title from its executable's file name, and falls back to a fixed name when
 * no application object exists yet.
 */
#include "core/AppTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tavren {

QString applicationTitleFor(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0)
        name.truncate(stop);
    // Example: "/usr/bin/TAVREN.bin" is cut at index 6 to "TAVREN", then "T" plus "avren" gives
    // "Tavren".
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name.left(127);
}

QString applicationTitle() {
    if (!QCoreApplication::instance())
        return QStringLiteral("Tavren");
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

} // namespace tavren
