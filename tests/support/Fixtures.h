#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tavren::test {

// A temporary working directory for one test. It becomes the process's current directory and
// the previous one is restored when it goes away.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    // Writes a file whose path is given in the bytes the system knows it by, for names that are
    // not UTF-8. Its folders, made when missing, must have UTF-8 names.
    void writeNative(const QByteArray& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    void remove(const QString& relative) const;
    void setReadOnly(const QString& relative, bool readOnly) const;
    // Puts a named pipe in place of the file, with no writer.
    void makePipe(const QString& relative) const;
    // Copies the bundled sample school into this directory.
    void copySampleSchool() const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The bytes of a test data file in tests/data.
QByteArray testData(const QString& name);

} // namespace tavren::test
