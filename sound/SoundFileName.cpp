/*
 * Resolves a sound path to a file that exists. findSoundFile keeps a path that already names a
 * file; otherwise it lists the path's folder without its sub-folders and hands the bare name to
 * matchSoundFileName. That function picks the one entry that equals the name apart from letter
 * case and trailing blanks.
 */
#include "sound/SoundFileName.h"

#include "core/FolderEntry.h"

#include <QFileInfo>
#include <sys/stat.h>

namespace tavren {
namespace {

QString withoutTrailingBlanks(QString name) {
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

} // namespace

QString matchSoundFileName(const QString& name, const QStringList& filesInFolder) {
    if (filesInFolder.contains(name))
        return name;
    const QString wanted = withoutTrailingBlanks(name);
    // A name that is empty or all blanks would match every blank-named file, so it is returned
    // unchanged.
    if (wanted.isEmpty())
        return name;
    QString found;
    int matches = 0;
    for (const QString& file : filesInFolder) {
        if (withoutTrailingBlanks(file).compare(wanted, Qt::CaseInsensitive) == 0) {
            found = file;
            ++matches;
        }
    }
    // Two candidates give no winner, and the name stays as given: "Zil.mp3" and "zil.mp3" for
    // "ZIL.MP3", for example.
    return matches == 1 ? found : name;
}

QString findSoundFile(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || info.isFile())
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    QStringList files;
    for (const FolderEntry& entry : readFolder(folder)) {
        if (!S_ISDIR(entry.mode))
            files.append(entry.name);
    }
    return folder + matchSoundFileName(name, files);
}

} // namespace tavren
