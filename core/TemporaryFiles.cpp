#include "core/TemporaryFiles.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavren {
namespace {

constexpr qsizetype kRandomLength = 7;
constexpr char kEnd[] = ".tmp";
constexpr qsizetype kEndLength = sizeof kEnd - 1;

bool isRandomCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

} // namespace

QByteArray temporaryFileBeside(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    // Seven base-36 digits hold every 32-bit number.
    const QByteArray random = QByteArray::number(QRandomGenerator::global()->generate(), 36)
                                  .rightJustified(kRandomLength, '0');
    return path.left(slash + 1) + '.' + path.mid(slash + 1) + '.' + random + kEnd;
}

bool isTemporaryFileName(const QByteArray& name) {
    // "." + at least one character of the file's name + "." + the random part + ".tmp"
    const qsizetype randomStart = name.size() - kEndLength - kRandomLength;
    if (randomStart < 3 || !name.startsWith('.') || !name.endsWith(kEnd) ||
        name.at(randomStart - 1) != '.')
        return false;
    const QByteArray random = name.mid(randomStart, kRandomLength);
    return std::all_of(random.begin(), random.end(), isRandomCharacter);
}

void removeStaleTemporaryFiles(const QString& folder) {
    const int folderFd = ::open(QFile::encodeName(folder).constData(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0)
        return;
    DIR* dir = ::fdopendir(folderFd);
    if (dir == nullptr) {
        ::close(folderFd);
        return;
    }
    QList<QByteArray> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        struct stat info {};
        if (isTemporaryFileName(name) &&
            ::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            stale.append(name);
    }
    // Removing a name removes that name only: should it have become a link meanwhile, the link
    // goes and what it leads to stays.
    for (const QByteArray& name : stale)
        ::unlinkat(folderFd, name.constData(), 0);
    ::closedir(dir);
}

} // namespace tavren
