#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tavren::test;

// The built program started as a user starts it.
class TestCommandLineProcess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void runsInTheSchoolFolder();
};

void TestCommandLineProcess::answersWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Qt's own part of the answer, in Turkish when Qt's Turkish translation is installed.
    QTest::addColumn<QString>("qtPart");

    const QString missing = QDir::temp().filePath(QStringLiteral("tavren-yok-1f3a"));
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringLiteral("Tavren " TAVREN_PROJECT_VERSION "\n") << QString()
                               << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                            << QStringLiteral("--school <KLASÖR>") << QString()
                            << QStringLiteral("Seçenekler:");
    QTest::newRow("missing school folder")
        << QStringList{QStringLiteral("--school"), missing} << 2 << QString()
        << QStringLiteral("Tavren: Okul klasörü bulunamadı: \"%1\"\n").arg(missing) << QString();
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--okul")} << 2 << QString() << QStringLiteral("Tavren: ")
        << QStringLiteral("Bilinmeyen seçenek 'okul'.");
}

// No display at all: help, version and a refused command line are answered without a window
// (making one would fail here), whatever the locale.
void TestCommandLineProcess::answersWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, qtPart);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TAVREN_EXE), arguments);
    QVERIFY(program.waitForFinished(20000));

    const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    if (out.isEmpty())
        QCOMPARE(stdOut, QString());
    else
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    if (err.isEmpty()) {
        QCOMPARE(stdErr, QString());
    } else {
        QVERIFY2(stdErr.startsWith(err), qPrintable(stdErr));
        QCOMPARE(stdErr.count(QLatin1Char('\n')), 1);
    }
    const bool turkishQt = QFile::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                             .filePath(QStringLiteral("qtbase_tr.qm")));
    if (turkishQt && !qtPart.isEmpty())
        QVERIFY2((stdOut + stdErr).contains(qtPart), qPrintable(stdOut + stdErr));
}

// --school makes the folder the working folder of the run: the files it lacks are reported
// with their paths in it, not in the folder the program was started in.
void TestCommandLineProcess::runsInTheSchoolFolder() {
    WorkDir school;
    school.copySampleSchool();
    school.remove(QStringLiteral("txtler/carsamba.txt"));
    QTemporaryDir elsewhere;
    QTemporaryDir runtime;
    QVERIFY(elsewhere.isValid() && runtime.isValid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(elsewhere.path());
    program.start(QStringLiteral(TAVREN_EXE), {QStringLiteral("--school"), school.path()});
    QVERIFY(program.waitForStarted(10000));

    const QString expected = QStringLiteral("tavren.error: Cannot open file \"%1\".")
                                 .arg(school.file(QStringLiteral("txtler/carsamba.txt")));
    QString stdErr;
    const bool reported = QTest::qWaitFor(
        [&] {
            stdErr += QString::fromUtf8(program.readAllStandardError());
            return stdErr.contains(expected);
        },
        20000);
    const QString workingFolder =
        QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(program.processId()));
    program.kill();
    program.waitForFinished(10000);
    QVERIFY2(reported, qPrintable(stdErr));
    QCOMPARE(workingFolder, QDir(school.path()).canonicalPath());
}

QTEST_GUILESS_MAIN(TestCommandLineProcess)
#include "tst_command_line_process.moc"
