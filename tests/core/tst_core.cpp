#include "core/AppError.h"
#include "core/AppTitle.h"
#include "core/Clock.h"
#include "core/ErrorGuard.h"
#include "core/FileAccess.h"
#include "core/InstanceGuard.h"
#include "core/TextBuffer.h"
#include "support/Fixtures.h"
#include "support/PipeRelease.h"
#include "support/RecordingErrorReporter.h"

#include <QDir>
#include <QTest>
#include <cerrno>
#include <cstring>

using namespace tavren;
using namespace tavren::test;

class TestCore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullStopRule_data();
    void fullStopRule();
    void guardShowsAndCarriesOn();
    void delayedFailuresAreShownWhenTheDelayEnds();
    void loadDetectsEncodingAndLineEnds_data();
    void loadDetectsEncodingAndLineEnds();
    void lineBeyondTheEndIsEmpty();
    void saveKeepsTheEncodingOfTheLastLoad_data();
    void saveKeepsTheEncodingOfTheLastLoad();
    void missingFileKeepsContentAndNamesFullPath();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void readOnlyFileIsNeverReplaced();
    void timeOfText_data();
    void timeOfText();
    void applicationTitle_data();
    void applicationTitle();
    void instanceName_data();
    void instanceName();
};

void TestCore::fullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << QStringLiteral("The specified file was not found")
                            << QStringLiteral("The specified file was not found.");
    QTest::newRow("closing parenthesis") << QStringLiteral("List index out of bounds (-1)")
                                         << QStringLiteral("List index out of bounds (-1)");
    QTest::newRow("full stop") << QStringLiteral("No such file or directory.")
                               << QStringLiteral("No such file or directory.");
    QTest::newRow("digit sorts above") << QStringLiteral("code 7") << QStringLiteral("code 7.");
    QTest::newRow("Turkish letter")
        << QStringLiteral("Dosya bulunamadı") << QStringLiteral("Dosya bulunamadı.");
    QTest::newRow("blank sorts below") << QStringLiteral("a ") << QStringLiteral("a ");
    QTest::newRow("empty") << QString() << QString();
}

void TestCore::fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(withFullStop(message), shown);
}

void TestCore::guardShowsAndCarriesOn() {
    RecordingErrorReporter reporter;
    ErrorGuard guard(reporter);
    int stepsDone = 0;
    QTest::ignoreMessage(QtWarningMsg, "Cannot open file \"x\". y.");
    guard.run([&] {
        ++stepsDone;
        throw AppError(QStringLiteral("Cannot open file \"x\". y"));
        ++stepsDone; // never reached: the handler ends at the failing step
    });
    guard.run([&] { ++stepsDone; });
    QCOMPARE(stepsDone, 2);
    QCOMPARE(reporter.shown, QStringList{QStringLiteral("Cannot open file \"x\". y.")});
}

void TestCore::delayedFailuresAreShownWhenTheDelayEnds() {
    RecordingErrorReporter reporter;
    ErrorGuard guard(reporter);
    QTest::ignoreMessage(QtWarningMsg, "first.");
    QTest::ignoreMessage(QtWarningMsg, "inner.");
    QTest::ignoreMessage(QtWarningMsg, "second.");
    QTest::ignoreMessage(QtWarningMsg, "after.");
    {
        const ErrorGuard::Delay outer(guard);
        guard.run([] { throw AppError(QStringLiteral("first")); });
        {
            const ErrorGuard::Delay inner(guard);
            guard.run([] { throw AppError(QStringLiteral("inner")); });
        }
        QCOMPARE(reporter.shown, QStringList{QStringLiteral("inner.")});
        guard.run([] { throw AppError(QStringLiteral("second")); });
        QCOMPARE(reporter.shown.size(), 1);
    }
    QCOMPARE(reporter.shown, (QStringList{QStringLiteral("inner."), QStringLiteral("first."),
                                          QStringLiteral("second.")}));
    guard.run([] { throw AppError(QStringLiteral("after")); });
    QCOMPARE(reporter.shown.last(), QStringLiteral("after."));
}

void TestCore::loadDetectsEncodingAndLineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QStringList>("lines");
    const QStringList turkish = {QStringLiteral("Giriş Öğretmen"), QStringLiteral("Çıkış")};
    QTest::newRow("Windows-1254, CR LF")
        << QByteArray("Giri\xFE \xD6\xF0retmen\r\n\xC7\xFDk\xFD\xFE\r\n") << int(TextEncoding::Ansi)
        << turkish;
    QTest::newRow("UTF-8 with mark, LF only")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("Giriş Öğretmen\nÇıkış").toUtf8()
        << int(TextEncoding::Utf8) << turkish;
    QTest::newRow("UTF-16 LE, CR only")
        << encodeText(QStringLiteral("Giriş Öğretmen\rÇıkış\r"), TextEncoding::Utf16LE)
        << int(TextEncoding::Utf16LE) << turkish;
    QTest::newRow("UTF-16 BE") << encodeText(QStringLiteral("Giriş Öğretmen\r\nÇıkış"),
                                             TextEncoding::Utf16BE)
                               << int(TextEncoding::Utf16BE) << turkish;
    QTest::newRow("LF CR is two line ends")
        << QByteArray("a\n\rb") << int(TextEncoding::Ansi)
        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    QTest::newRow("empty file") << QByteArray() << int(TextEncoding::Ansi) << QStringList();
    QTest::newRow("UTF-8 without mark reads as the code page")
        << QByteArray("\xC5\x9F") << int(TextEncoding::Ansi)
        << QStringList{QStringLiteral("\u00C5\u0178")};
}

void TestCore::loadDetectsEncodingAndLineEnds() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QStringList, lines);
    WorkDir dir;
    dir.write(QStringLiteral("f.txt"), bytes);
    TextBuffer buffer;
    buffer.loadFromFile(QStringLiteral("f.txt"));
    QCOMPARE(buffer.lines(), lines);
    QCOMPARE(int(buffer.encoding()), encoding);
}

void TestCore::lineBeyondTheEndIsEmpty() {
    TextBuffer buffer;
    buffer.append(QStringLiteral("one"));
    QCOMPARE(buffer.line(0), QStringLiteral("one"));
    QCOMPARE(buffer.line(1), QString());
    QCOMPARE(buffer.line(-1), QString());
}

void TestCore::saveKeepsTheEncodingOfTheLastLoad_data() {
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("code page") << QByteArray("\xC7\xFDk\xFD\xFE\n")
                               << QByteArray("\xC7\xFDk\xFD\xFE\r\nson\r\n");
    QTest::newRow("UTF-8 keeps its mark")
        << QByteArray("\xEF\xBB\xBF\xC3\x87") << QByteArray("\xEF\xBB\xBF\xC3\x87\r\nson\r\n");
    QTest::newRow("UTF-16 LE keeps its mark")
        << QByteArray("\xFF\xFE\x31\x01", 4)
        << QByteArray("\xFF\xFE\x31\x01\r\0\n\0s\0o\0n\0\r\0\n\0", 18);
}

void TestCore::saveKeepsTheEncodingOfTheLastLoad() {
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, saved);
    WorkDir dir;
    dir.write(QStringLiteral("f.txt"), original);
    TextBuffer buffer;
    buffer.loadFromFile(QStringLiteral("f.txt"));
    buffer.append(QStringLiteral("son"));
    buffer.saveToFile(QStringLiteral("out.txt"));
    QCOMPARE(dir.read(QStringLiteral("out.txt")), saved);
}

void TestCore::missingFileKeepsContentAndNamesFullPath() {
    WorkDir dir;
    TextBuffer buffer;
    buffer.append(QStringLiteral("kept"));
    try {
        buffer.loadFromFile(QStringLiteral("txtler/yok.txt"));
        QFAIL("a missing file must fail");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot open file \"%1\". %2")
                                      .arg(dir.file(QStringLiteral("txtler/yok.txt")),
                                           QString::fromLocal8Bit(std::strerror(ENOENT))));
    }
    QCOMPARE(buffer.lines(), QStringList{QStringLiteral("kept")});
}

void TestCore::onlyRegularFilesAreRead_data() {
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe without a writer") << true << "Not a regular file";
    QTest::newRow("folder") << false << QString::fromLocal8Bit(std::strerror(EISDIR));
}

void TestCore::onlyRegularFilesAreRead() {
    QFETCH(bool, pipe);
    QFETCH(QString, reason);
    WorkDir dir;
    const QString name = QStringLiteral("txtler/pazartesi.txt");
    if (pipe)
        dir.makePipe(name);
    else
        QVERIFY(QDir(dir.path()).mkpath(name));
    const PipeRelease release(dir.file(name));
    TextBuffer buffer;
    buffer.append(QStringLiteral("kept"));
    try {
        buffer.loadFromFile(name);
        QFAIL("no error");
    } catch (const AppError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot open file \"%1\". %2").arg(dir.file(name), reason));
    }
    QCOMPARE(buffer.lines(), QStringList{QStringLiteral("kept")});
}

void TestCore::readOnlyFileIsNeverReplaced() {
    WorkDir dir;
    dir.write(QStringLiteral("ro.txt"), "old\r\n");
    dir.setReadOnly(QStringLiteral("ro.txt"), true);
    TextBuffer buffer;
    buffer.append(QStringLiteral("new"));
    try {
        buffer.saveToFile(QStringLiteral("ro.txt"));
        QFAIL("a read-only file must not be replaced");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot create file \"%1\". %2")
                                      .arg(dir.file(QStringLiteral("ro.txt")),
                                           QString::fromLocal8Bit(std::strerror(EACCES))));
    }
    QCOMPARE(dir.read(QStringLiteral("ro.txt")), QByteArray("old\r\n"));
}

void TestCore::timeOfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected");
    QTest::newRow("a bell time") << QStringLiteral("08:30:00") << QTime(8, 30);
    QTest::newRow("midnight") << QStringLiteral("00:00:00") << QTime(0, 0);
    QTest::newRow("last second") << QStringLiteral("23:59:59") << QTime(23, 59, 59);
    QTest::newRow("hour 24") << QStringLiteral("24:00:00") << QTime();
    QTest::newRow("minute 60") << QStringLiteral("09:60:00") << QTime();
    QTest::newRow("one-digit hour") << QStringLiteral("9:20:00") << QTime();
    QTest::newRow("trailing blank") << QStringLiteral("09:20:00 ") << QTime();
    QTest::newRow("short line's cell") << QStringLiteral("09:2") << QTime();
    QTest::newRow("dashes") << QStringLiteral("09-20-00") << QTime();
    QTest::newRow("blank digits") << QStringLiteral("09: 0:00") << QTime();
    QTest::newRow("empty") << QString() << QTime();
}

void TestCore::timeOfText() {
    QFETCH(QString, text);
    QFETCH(QTime, expected);
    QCOMPARE(tavren::timeOfText(text), expected);
}

void TestCore::applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << QStringLiteral("/usr/bin/Tavren") << QStringLiteral("Tavren");
    QTest::newRow("cut at the first full stop")
        << QStringLiteral("/opt/ZIL.Program.exe") << QStringLiteral("Zil");
    QTest::newRow("folder dots do not count")
        << QStringLiteral("/opt/v1.2/okulZILI") << QStringLiteral("okulzili");
}

void TestCore::applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitleFor(path), title);
}

void TestCore::instanceName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("extension replaced")
        << QStringLiteral("/apps/bells.exe") << QStringLiteral("/apps/bells.EXE");
    QTest::newRow("no extension") << QStringLiteral("/usr/bin/Tavren")
                                  << QStringLiteral("/usr/bin/Tavren.EXE");
    QTest::newRow("last full stop of the file name")
        << QStringLiteral("/a.b/zil.v2.bin") << QStringLiteral("/a.b/zil.v2.EXE");
}

void TestCore::instanceName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(instanceNameFor(path), name);
}

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
