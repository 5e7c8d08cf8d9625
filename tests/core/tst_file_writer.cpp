/*
 * Exercises the whole-file writer and its helpers through Qt Test data-driven cases. Each case
 * builds a fresh WorkDir and lays down files and symbolic links. It then calls writeWholeFile,
 * liesIn or removeStaleTemporaryFiles, and checks the bytes, permissions, link targets and folder
 * listings left behind. The tests pass relative names to the writer and expect them to land in the
 * WorkDir. The failure cases route the writer's system calls through a FailingWriteCalls object,
 * so that one chosen step fails with a chosen errno.
 */
#include "core/AppError.h"
#include "core/FileAccess.h"
#include "core/FileWriter.h"
#include "core/TemporaryFiles.h"
#include "core/WritePlace.h"
#include "support/FailingWriteCalls.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

using namespace tavren;
using namespace tavren::test;

// The file writer: a whole file replaced, or left as it was, on a disk that fails at any step;
// links that lead out of the school folder; temporary files left by a crash.
class FileWriterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each _data slot fills the table that Qt Test runs its same-named test slot against, one run
    // per row.
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void replacedFileKeepsItsModeAndLink();
    void linkLeadingOutOfTheFolderIsNotWritten_data();
    void linkLeadingOutOfTheFolderIsNotWritten();
    void placeLiesInFolder_data();
    void placeLiesInFolder();
    void staleTemporaryFilesAreRemoved_data();
    void staleTemporaryFilesAreRemoved();
};

// An error of 0 marks a row where the test expects the write to succeed and the file to hold the
// new content; any other errno must leave the old content and produce the cannot-create message
// for that errno.
void FileWriterTest::failedWriteKeepsTheOldFile_data() {
    // Rows with true are the ones named as written in place: the writer cannot make a new file
    // beside the target and must overwrite the target itself.
    QTest::addColumn<bool>("folderRefusesNewFiles");
    QTest::addColumn<int>("failingStep");
    QTest::addColumn<int>("error");
    // The new content is longer than the old: what is put back in place must not keep its tail.
    QTest::addColumn<bool>("longer");
    using F = FailingWriteCalls;
    QTest::newRow("disk full during the write") << false << int(F::Write) << ENOSPC << false;
    QTest::newRow("input/output error on write") << false << int(F::Write) << EIO << false;
    QTest::newRow("sync fails") << false << int(F::Sync) << EIO << false;
    QTest::newRow("close fails") << false << int(F::Close) << EIO << false;
    QTest::newRow("rename fails") << false << int(F::Rename) << EBUSY << false;
    // Short writes come with error 0: writes take only part of the buffer without failing, so the
    // full new content is still expected.
    QTest::newRow("short writes") << false << int(F::ShortWrites) << 0 << false;
    QTest::newRow("longer, short writes") << false << int(F::ShortWrites) << 0 << true;
    QTest::newRow("folder refuses new files: written in place")
        << true << int(F::Nothing) << 0 << false;
    QTest::newRow("in place, disk full") << true << int(F::Write) << ENOSPC << false;
    // Truncate rows appear only among the in-place rows, where the existing file has to be cut to
    // the new length.
    QTest::newRow("in place, truncate fails") << true << int(F::Truncate) << EIO << false;
    QTest::newRow("in place, sync fails") << true << int(F::Sync) << EIO << false;
    QTest::newRow("in place, short writes") << true << int(F::ShortWrites) << 0 << false;
    QTest::newRow("in place, longer") << true << int(F::Nothing) << 0 << true;
    QTest::newRow("in place, longer, disk full") << true << int(F::Write) << ENOSPC << true;
    QTest::newRow("in place, longer, truncate fails") << true << int(F::Truncate) << EIO << true;
    QTest::newRow("in place, longer, sync fails") << true << int(F::Sync) << EIO << true;
    QTest::newRow("in place, longer, short writes") << true << int(F::ShortWrites) << 0 << true;
}

// A failing row expects three things: the cannot-create message, the old bytes still in f.txt, and
// no file left beside it. A succeeding row expects no message and the new bytes.
void FileWriterTest::failedWriteKeepsTheOldFile() {
    QFETCH(bool, folderRefusesNewFiles);
    QFETCH(int, failingStep);
    QFETCH(int, error);
    QFETCH(bool, longer);
    WorkDir dir;
    // Unless longer is set, the old content is the longer one, so each failing step is tried on
    // both a shrinking and a growing write.
    const QByteArray old(longer ? "eski\r\n" : "eski satir, yenisinden uzun\r\n");
    const QByteArray fresh(longer ? "yeni satir, eskisinden uzun\r\n" : "yeni\r\n");
    dir.write(QStringLiteral("f.txt"), old);
    FailingWriteCalls calls(FailingWriteCalls::Step(failingStep), error, folderRefusesNewFiles);
    // Kept alive across the writeWholeFile call below; the expectations depend on that call going
    // through calls.
    const FileWriteCalls::Use use(calls);

    QString message;
    try {
        writeWholeFile(QStringLiteral("f.txt"), fresh);
    } catch (const AppError& failure) {
        message = failure.message();
    }

    // With error 0 both sides are empty, so a succeeding row also fails if the writer reports
    // anything.
    QCOMPARE(message, error ? cannotCreateMessage(QStringLiteral("f.txt"), error) : QString());
    QCOMPARE(dir.read(QStringLiteral("f.txt")), error ? old : fresh);
    // Files | Hidden lists dot-named entries too, so a temporary file left beside f.txt would show
    // up here and fail the row.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("f.txt")});
}

// Writing through a symbolic link must change the file the link points to, keep the link as a
// link, and keep the target's permission bits.
void FileWriterTest::replacedFileKeepsItsModeAndLink() {
    WorkDir dir;
    dir.write(QStringLiteral("renkler/renk1.txt"), "clRed\r\n");
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(dir.file(QStringLiteral("renkler/renk1.txt")), mode));
    // The link holds a relative target, resolved from the link's own folder, the WorkDir root.
    QVERIFY(
        QFile::link(QStringLiteral("renkler/renk1.txt"), dir.file(QStringLiteral("renk1.txt"))));

    writeWholeFile(QStringLiteral("renk1.txt"), "clBlue\r\n");

    QVERIFY(QFileInfo(dir.file(QStringLiteral("renk1.txt"))).isSymLink());
    QCOMPARE(dir.read(QStringLiteral("renkler/renk1.txt")), QByteArray("clBlue\r\n"));
    // Qt sets the User bits from the current user's access, which here repeat the Owner bits.
    // Masking them out leaves only ReadOwner, WriteOwner and ReadGroup to compare with mode.
    const QFile::Permissions forThisUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QCOMPARE(QFile::permissions(dir.file(QStringLiteral("renkler/renk1.txt"))) & ~forThisUser,
             mode);
}

void FileWriterTest::linkLeadingOutOfTheFolderIsNotWritten_data() {
    // Links are "name -> target"; "@" stands for a folder outside the school folder, "#" for the
    // school folder's full path. `landsIn` is the file that takes the new bytes, none when the
    // write is refused.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("landsIn");
    const QString monday = QStringLiteral("txtler/pazartesi.txt");
    // Rows with an empty landsIn expect a refusal; the refused rows also check that the pre-filled
    // files outside kept their old bytes.
    QTest::newRow("link to a file outside")
        << QStringList{QStringLiteral("txtler/pazartesi.txt -> @/hedef.txt")} << monday
        << QString();
    // A two-hop chain: pazartesi.txt leads to ../ara.txt, which leads outside, so every hop has to
    // be followed, not only the first.
    QTest::newRow("chain of links leading out")
        << QStringList{QStringLiteral("ara.txt -> @/hedef.txt"),
                       QStringLiteral("txtler/pazartesi.txt -> ../ara.txt")}
        << monday << QString();
    QTest::newRow("linked folder leading out")
        << QStringList{QStringLiteral("txtler -> @")} << monday << QString();
    // Even a file that does not exist yet is refused when its folder is a link leading out.
    QTest::newRow("new file in a linked folder leading out")
        << QStringList{QStringLiteral("txtler -> @")} << QStringLiteral("txtler/yeni.txt")
        << QString();
    // A full path that starts inside the school folder is still checked, so the same outside link
    // is refused.
    QTest::newRow("full path into the school folder")
        << QStringList{QStringLiteral("txtler/pazartesi.txt -> @/hedef.txt")}
        << QStringLiteral("#/txtler/pazartesi.txt") << QString();
    QTest::newRow("link to a file inside")
        << QStringList{QStringLiteral("txtler/pazartesi.txt -> ../renkler/pazartesi.txt")} << monday
        << QStringLiteral("renkler/pazartesi.txt");
    QTest::newRow("linked folder inside") << QStringList{QStringLiteral("txtler -> renkler")}
                                          << monday << QStringLiteral("renkler/pazartesi.txt");
    // A path outside from the start, with no links, is written as given: the refusal concerns
    // links leading out, not outside paths as such.
    QTest::newRow("full path outside the school folder")
        << QStringList() << QStringLiteral("@/pazartesi.txt") << QStringLiteral("@/pazartesi.txt");
}

void FileWriterTest::linkLeadingOutOfTheFolderIsNotWritten() {
    QFETCH(QStringList, links);
    QFETCH(QString, written);
    QFETCH(QString, landsIn);
    WorkDir dir;
    QTemporaryDir outside;
    // An '@' or '#' prefix is swapped for the outside or WorkDir path, and any other name is taken
    // relative to the WorkDir; for example '@/hedef.txt' becomes the outside folder plus
    // '/hedef.txt'. path is a copy, so replace does not touch the caller's string.
    const auto place = [&](QString path) {
        if (path.startsWith(u'@'))
            return path.replace(0, 1, outside.path());
        if (path.startsWith(u'#'))
            return path.replace(0, 1, dir.path());
        return dir.file(path);
    };
    // A file that cannot be opened reads as an empty array, which compares unequal to old.
    const auto read = [&](const QString& path) {
        QFile file(place(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray old("eski\r\n");
    const QByteArray fresh("yeni\r\n");
    // Three files start with the old bytes: two outside for the refused rows and one inside for
    // the rows whose link stays in the folder.
    for (const QString& name : {QStringLiteral("@/hedef.txt"), QStringLiteral("@/pazartesi.txt"),
                                QStringLiteral("renkler/pazartesi.txt")}) {
        QDir().mkpath(QFileInfo(place(name)).path());
        QFile file(place(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    QMap<QString, QString> linkTargets;
    for (const QString& link : links) {
        const QString name = link.section(QStringLiteral(" -> "), 0, 0);
        const QString target = link.section(QStringLiteral(" -> "), 1);
        QDir().mkpath(QFileInfo(dir.file(name)).path());
        // Outside targets are made absolute. Inside targets stay relative as written, so
        // '../renkler/pazartesi.txt' resolves from txtler.
        const QString pointsTo = target.startsWith(u'@') ? place(target) : target;
        QVERIFY(QFile::link(pointsTo, dir.file(name)));
        // Each link's target is taken now so the final loop can show the write neither replaced
        // nor redirected any link.
        linkTargets.insert(name, QFileInfo(dir.file(name)).symLinkTarget());
    }

    // Paths with '@' or '#' reach the writer as absolute paths; all others stay relative to the
    // WorkDir.
    const bool inFull = written.startsWith(u'@') || written.startsWith(u'#');
    const QString path = inFull ? place(written) : written;
    QString message;
    try {
        writeWholeFile(path, fresh);
    } catch (const AppError& failure) {
        message = failure.message();
    }

    if (landsIn.isEmpty()) {
        // The message names the path exactly as it was passed, with the outside-folder reason.
        QCOMPARE(message, cannotCreateMessage(path, outsideSchoolFolderReason()));
        QCOMPARE(read(QStringLiteral("@/hedef.txt")), old);
        QCOMPARE(read(QStringLiteral("@/pazartesi.txt")), old);
        // Listing the outside folder also shows that no temporary file was created there.
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("hedef.txt"), QStringLiteral("pazartesi.txt")}));
    } else {
        QCOMPARE(message, QString());
        // The new bytes are read where the link leads, not through the link name written.
        QCOMPARE(read(landsIn), fresh);
    }
    for (auto link = linkTargets.cbegin(); link != linkTargets.cend(); ++link) {
        const QFileInfo info(dir.file(link.key()));
        QVERIFY2(info.isSymLink(), qPrintable(link.key()));
        QCOMPARE(info.symLinkTarget(), link.value());
    }
}

// liesIn compares whole path components: '/okul2' shares a prefix with '/okul' yet is not inside
// it, while '/' contains every absolute path.
void FileWriterTest::placeLiesInFolder_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<bool>("in");
    QTest::newRow("the folder itself") << QByteArray("/okul") << QByteArray("/okul") << true;
    QTest::newRow("beneath it") << QByteArray("/okul/txtler") << QByteArray("/okul") << true;
    QTest::newRow("name that starts alike")
        << QByteArray("/okul2/txtler") << QByteArray("/okul") << false;
    QTest::newRow("the folder above") << QByteArray("/") << QByteArray("/okul") << false;
    QTest::newRow("everything lies in the root") << QByteArray("/home") << QByteArray("/") << true;
}

void FileWriterTest::placeLiesInFolder() {
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, folder);
    QFETCH(bool, in);
    QCOMPARE(liesIn(path, folder), in);
}

// The rows outline the accepted name: a leading dot, a non-empty file name, a dot, seven lowercase
// letters or digits, and '.tmp'. So '.renk1.txt.000001a.tmp' matches, while 'ABC1234' (capitals)
// and 'abc123' (six characters) do not.
void FileWriterTest::staleTemporaryFilesAreRemoved_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("removed");
    // The enum is declared again in the test slot; only the int crosses between them, so both must
    // list the kinds in the same order.
    enum { File, Link, InLinkedFolder };
    QTest::newRow("the writer's name")
        << QByteArray(".pazartesi.txt.1z141z3.tmp") << int(File) << true;
    // temporaryFileBeside gives a path; mid(7) drops the seven characters of 'txtler/', leaving
    // the bare name.
    QTest::newRow("a name the writer made now")
        << temporaryFileBeside("txtler/renk1.txt").mid(7) << int(File) << true;
    QTest::newRow("leading zeros") << QByteArray(".renk1.txt.000001a.tmp") << int(File) << true;
    QTest::newRow("without a random part")
        << QByteArray(".pazartesi.txt.tmp") << int(File) << false;
    QTest::newRow("not hidden") << QByteArray("pazartesi.txt.abc.tmp") << int(File) << false;
    QTest::newRow("not hidden, random part of seven")
        << QByteArray("pazartesi.txt.abc1234.tmp") << int(File) << false;
    QTest::newRow("capitals") << QByteArray(".pazartesi.txt.ABC1234.tmp") << int(File) << false;
    QTest::newRow("random part too short")
        << QByteArray(".pazartesi.txt.abc123.tmp") << int(File) << false;
    QTest::newRow("no file name") << QByteArray("..abc1234.tmp") << int(File) << false;
    QTest::newRow("another ending")
        << QByteArray(".pazartesi.txt.abc1234.bak") << int(File) << false;
    // These two rows use a matching name and expect no removal: first when the entry is itself a
    // symbolic link, then when the folder is reached through a link.
    QTest::newRow("a link with the writer's name")
        << QByteArray(".pazartesi.txt.abc1234.tmp") << int(Link) << false;
    QTest::newRow("in a linked folder")
        << QByteArray(".pazartesi.txt.abc1234.tmp") << int(InLinkedFolder) << false;
}

void FileWriterTest::staleTemporaryFilesAreRemoved() {
    QFETCH(QByteArray, name);
    QFETCH(int, kind);
    QFETCH(bool, removed);
    enum { File, Link, InLinkedFolder };
    WorkDir dir;
    dir.write(QStringLiteral("hedef.txt"), "kalır\r\n");
    const QString entry = QStringLiteral("txtler/") + QString::fromLatin1(name);
    if (kind == InLinkedFolder) {
        // The real file sits in gercek and txtler is a link to it, so the cleanup of txtler has to
        // go through a folder link.
        dir.write(QStringLiteral("gercek/") + QString::fromLatin1(name), QByteArray());
        QVERIFY(QFile::link(QStringLiteral("gercek"), dir.file(QStringLiteral("txtler"))));
    } else if (kind == Link) {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("txtler")));
        // The link points at hedef.txt, whose contents are checked at the end to show its target
        // survived.
        QVERIFY(QFile::link(QStringLiteral("../hedef.txt"), dir.file(entry)));
    } else {
        dir.write(entry, QByteArray());
    }
    // An ordinary file in the same folder, which every row expects to survive the cleanup.
    dir.write(QStringLiteral("txtler/pazartesi.txt"), "08:30:00\r\n");

    removeStaleTemporaryFiles(QStringLiteral("txtler"));

    // exists follows links, so isSymLink is asked as well; together they see an entry that remains
    // even when it is a link.
    QCOMPARE(QFileInfo::exists(dir.file(entry)) || QFileInfo(dir.file(entry)).isSymLink(),
             !removed);
    QCOMPARE(dir.read(QStringLiteral("txtler/pazartesi.txt")), QByteArray("08:30:00\r\n"));
    QCOMPARE(dir.read(QStringLiteral("hedef.txt")), QByteArray("kalır\r\n"));
}

QTEST_GUILESS_MAIN(FileWriterTest)
#include "tst_file_writer.moc"
