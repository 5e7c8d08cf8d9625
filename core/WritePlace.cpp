#include "core/WritePlace.h"

#include "core/AppError.h"
#include "core/FileAccess.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace tavren {
namespace {

// 0 with the canonical form of an existing path (every link followed, no "." or "..") in
// `canonical`, else the system's error number.
int canonicalPath(const QByteArray& path, QByteArray& canonical) {
    char resolved[PATH_MAX];
    if (::realpath(path.constData(), resolved) == nullptr)
        return errno;
    canonical = QByteArray(resolved);
    return 0;
}

// The folder a file written at `path` must stay in, canonical. The program names the files of the
// school folder relative to the working directory, so a relative path, and a full path that
// names a place beneath the working directory, belong to the school folder: a link there may lead
// anywhere inside it, also through linked folders, but not out of it, for whoever can write into
// a shared school folder must not reach the other files of the bell computer's user. A full path
// elsewhere names a place its caller chose (the program writes none, a test may): the folder it
// names is taken as it is, and a link in it may not lead out of that folder.
int boundaryOf(const QString& path, QByteArray& folder) {
    const QByteArray cleaned = QFile::encodeName(QDir::cleanPath(path));
    const bool inSchoolFolder =
        QDir::isRelativePath(path) || liesIn(cleaned, QFile::encodeName(QDir::currentPath()));
    return canonicalPath(inSchoolFolder ? QByteArrayLiteral(".") : folderOf(cleaned), folder);
}

} // namespace

bool liesIn(const QByteArray& path, const QByteArray& folder) {
    if (folder == "/")
        return path.startsWith('/');
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == '/');
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QString outsideSchoolFolderReason() {
    return QStringLiteral("Symbolic link leads out of the school folder");
}

void refuseWriteOutsideFolder(const QString& path, const QByteArray& target) {
    QByteArray folder;
    if (const int error = boundaryOf(path, folder))
        throw AppError(cannotCreateMessage(path, error));
    // The new content is made in the target's folder and takes the target's place there.
    QByteArray landing;
    if (const int error = canonicalPath(folderOf(target), landing))
        throw AppError(cannotCreateMessage(path, error));
    if (!liesIn(landing, folder))
        throw AppError(cannotCreateMessage(path, outsideSchoolFolderReason()));
}

} // namespace tavren
