/*
 * Converts between the bytes the system uses for names and the text the program shows. A name's
 * bytes are decoded as UTF-8 when they are valid UTF-8, else as Windows-1254. nativePath goes the
 * other way by scanning the path's folder for an entry whose decoded name equals the wanted name.
 */
#include "core/FolderEntry.h"

#include "core/Cp1254.h"

#include <QFile>

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace tavren {

QString decodeFileName(const QByteArray& nativeName) {
    if (QByteArrayView(nativeName).isValidUtf8())
        return QString::fromUtf8(nativeName);
    return decodeCp1254(nativeName);
}

QList<FolderEntry> readFolder(const QString& folder) {
    const QByteArray nativeFolder = folder.isEmpty() ? QByteArray(".") : QFile::encodeName(folder);
    QList<FolderEntry> entries;
    DIR* dir = ::opendir(nativeFolder.constData());
    if (dir == nullptr)
        return entries;
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (std::strcmp(raw, ".") == 0 || std::strcmp(raw, "..") == 0)
            continue;
        FolderEntry item;
        item.nativeName = QByteArray(raw);
        item.name = decodeFileName(item.nativeName);
        struct stat info {};
        // Without AT_SYMLINK_NOFOLLOW fstatat follows links, so a broken link fails here and keeps
        // mode 0.
        if (::fstatat(::dirfd(dir), raw, &info, 0) == 0)
            item.mode = info.st_mode;
        entries.append(item);
    }
    ::closedir(dir);
    return entries;
}

QByteArray nativePath(const QString& path) {
    const QByteArray plain = QFile::encodeName(path);
    struct stat info {};
    // A path that lstat finds needs no search, whether or not it is a link.
    if (path.isEmpty() || ::lstat(plain.constData(), &info) == 0)
        return plain;
    // With no slash lastIndexOf gives -1, so folder is empty (the working directory) and name is
    // the whole path; "a/b" gives folder "a/" and name "b".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    for (const FolderEntry& entry : readFolder(folder)) {
        if (entry.name == name)
            return QFile::encodeName(folder) + entry.nativeName;
    }
    return plain;
}

} // namespace tavren
