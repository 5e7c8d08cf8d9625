/*
 * Cuts the file name at its last full stop and rejoins the folder with ".EXE".
 */
#include "core/InstanceGuard.h"

#include <QFileInfo>

namespace tavren {

QString instanceNameFor(const QString& executablePath) {
    const QFileInfo info(executablePath);
    const QString fileName = info.fileName();
    const qsizetype stop = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = stop >= 0 ? fileName.left(stop) : fileName;
    // Example: "/opt/zil.bin" gives folder "/opt/", stem "zil" and "/opt/zil.EXE"; ".zil" gives an
    // empty stem.
    const QString folder = executablePath.left(executablePath.size() - fileName.size());
    return folder + stem + QStringLiteral(".EXE");
}

} // namespace tavren
