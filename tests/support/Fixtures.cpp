/*
 * Implements the test fixtures. WorkDir owns a temporary folder and makes it the current folder
 * for its lifetime, restoring the previous one on destruction, so tests can use relative names;
 * its helpers write, read and reshape files under it. testData reads a file from the test data
 * folder. Failures are reported with QFAIL, which returns only from the helper, not from the
 * calling test.
 */
#include "support/Fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cstdio>
#include <sys/stat.h>

namespace tavren::test {

// The current folder is remembered before switching, so the destructor can return to it.
WorkDir::WorkDir()
    : m_previous(QDir::currentPath()) {
    QVERIFY2(m_dir.isValid(), "no temporary folder");
    QDir::setCurrent(m_dir.path());
}

WorkDir::~WorkDir() {
    QDir::setCurrent(m_previous);
}

QString WorkDir::file(const QString& relative) const {
    return QDir(m_dir.path()).filePath(relative);
}

void WorkDir::write(const QString& relative, const QByteArray& bytes) const {
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        QFAIL(qPrintable(QStringLiteral("cannot write ") + target));
}

// The name is taken as raw bytes so that a file can get a name that is not valid UTF-8; the file
// is opened with fopen on exactly those bytes.
void WorkDir::writeNative(const QByteArray& relative, const QByteArray& bytes) const {
    const qsizetype slash = relative.lastIndexOf('/');
    // A name with no folder part, or one that starts with a slash, creates no folder.
    if (slash > 0)
        QDir(m_dir.path()).mkpath(QFile::decodeName(relative.left(slash)));
    // Only the root is encoded, and the relative bytes are appended untouched.
    const QByteArray target = QFile::encodeName(m_dir.path()) + '/' + relative;
    std::FILE* out = std::fopen(target.constData(), "wb");
    const bool written = out != nullptr && std::fwrite(bytes.constData(), 1, size_t(bytes.size()),
                                                       out) == size_t(bytes.size());
    if (out != nullptr)
        std::fclose(out);
    if (!written)
        QFAIL(target.constData());
}

QByteArray WorkDir::read(const QString& relative) const {
    QFile in(file(relative));
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    return in.readAll();
}

void WorkDir::remove(const QString& relative) const {
    QFile::remove(file(relative));
}

void WorkDir::setReadOnly(const QString& relative, bool readOnly) const {
    const QFile::Permissions writable =
        QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    QFile f(file(relative));
    const QFile::Permissions now = f.permissions();
    // Making a file read-only clears every write bit, while making it writable sets only the
    // owner's.
    f.setPermissions(readOnly ? now & ~writable : now | QFile::WriteOwner | QFile::WriteUser);
}

void WorkDir::makePipe(const QString& relative) const {
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).path());
    // Any earlier file of that name is removed first, since mkfifo fails on an existing path.
    QFile::remove(target);
    if (::mkfifo(QFile::encodeName(target).constData(), 0644) != 0)
        QFAIL(qPrintable(QStringLiteral("cannot make the pipe ") + target));
}

void WorkDir::copySampleSchool() const {
    const QDir source(QStringLiteral(TAVREN_SOURCE_DIR "/sample-school"));
    // Hidden files are copied too, and each copy is then made owner read/write so tests can change
    // it.
    QDirIterator it(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = file(source.relativeFilePath(from));
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(from, to);
        QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                 QFile::WriteUser);
    }
}

QByteArray testData(const QString& name) {
    QFile in(QStringLiteral(TAVREN_TEST_DATA "/") + name);
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    return in.readAll();
}

} // namespace tavren::test
