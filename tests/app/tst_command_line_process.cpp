#include "app/LockFileInstanceGuard.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavren::test;

namespace {

// The date and time at the start of a dated line, as a pattern.
const QString kMoment = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} ");

} // namespace

// The built program started as a user starts it.
class TestCommandLineProcess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void runsInTheSchoolFolder_data();
    void runsInTheSchoolFolder();
    void unwritableRecordIsReportedOnce();
    void signalEndsTheRunWithItsEndLine_data();
    void signalEndsTheRunWithItsEndLine();
    void runsInASchoolFolderWhoseNameIsNotUtf8_data();
    void runsInASchoolFolderWhoseNameIsNotUtf8();

private:
    // Starts the program on a copy of the sample school that lacks Wednesday's timetable (unless
    // `complete`), from another folder, with its record in `stateHome`.
    void startOnSchool(QProcess& program, const WorkDir& school, const QString& stateHome,
                       const QByteArray& messagePattern = QByteArray(), bool complete = false);
    // The lines of the one day's file of the record in `stateHome`; none while there is none.
    static QStringList recordLines(const QString& stateHome);
    // Reads standard error into `stdErr` until it holds a match of `line`.
    static bool waitForLine(QProcess& program, QString& stdErr, const QRegularExpression& line);
    // Kills the program on `school` and takes away the mark it leaves in the folder every user
    // of the computer sees.
    static void killOnSchool(QProcess& program, const QByteArray& school);

    QTemporaryDir m_elsewhere;
    QTemporaryDir m_runtime;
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
    QTest::newRow("two school folders")
        << QStringList{QStringLiteral("--school"), QDir::tempPath(),
                       QStringLiteral("--school=") + QDir::rootPath()}
        << 2 << QString()
        << QStringLiteral("Tavren: --school birden çok kez verilmiş: \"%1\", \"%2\". Okul "
                          "klasörü bir kez verilir.\n")
               .arg(QDir::tempPath(), QDir::rootPath())
        << QString();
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

void TestCommandLineProcess::startOnSchool(QProcess& program, const WorkDir& school,
                                           const QString& stateHome,
                                           const QByteArray& messagePattern, bool complete) {
    school.copySampleSchool();
    if (!complete)
        school.remove(QStringLiteral("txtler/carsamba.txt"));
    QVERIFY(m_elsewhere.isValid() && m_runtime.isValid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("XDG_STATE_HOME"), stateHome);
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    if (!messagePattern.isEmpty())
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QString::fromUtf8(messagePattern));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(m_elsewhere.path());
    program.start(QStringLiteral(TAVREN_EXE), {QStringLiteral("--school"), school.path()});
    QVERIFY(program.waitForStarted(10000));
}

bool TestCommandLineProcess::waitForLine(QProcess& program, QString& stdErr,
                                         const QRegularExpression& line) {
    return QTest::qWaitFor(
        [&] {
            stdErr += QString::fromUtf8(program.readAllStandardError());
            return line.match(stdErr).hasMatch();
        },
        20000);
}

void TestCommandLineProcess::killOnSchool(QProcess& program, const QByteArray& school) {
    program.kill();
    program.waitForFinished(10000);
    QFile::remove(tavren::LockFileInstanceGuard(QString(), school).markPath());
}

QStringList TestCommandLineProcess::recordLines(const QString& stateHome) {
    const QDir folder(stateHome + QStringLiteral("/tavren"));
    const QStringList days = folder.entryList(QDir::Files);
    QFile day(days.size() == 1 ? folder.filePath(days.first()) : QString());
    if (!day.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(day.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestCommandLineProcess::runsInTheSchoolFolder_data() {
    QTest::addColumn<QByteArray>("messagePattern");
    QTest::addColumn<QString>("linePrefix");
    QTest::newRow("dated lines") << QByteArray() << kMoment + QStringLiteral("tavren\\.error: ");
    QTest::newRow("QT_MESSAGE_PATTERN wins")
        << QByteArray("[%{category}] %{message}") << QStringLiteral("\\[tavren\\.error\\] ");
}

// --school makes the folder the working folder of the run: the files it lacks are reported
// with their paths in it, not in the folder the program was started in. The report is one line
// on standard error, dated unless the user set a pattern of their own, and a "hata" line in the
// day's record, which begins with the version and the school folder.
void TestCommandLineProcess::runsInTheSchoolFolder() {
    QFETCH(QByteArray, messagePattern);
    QFETCH(QString, linePrefix);
    WorkDir school;
    QTemporaryDir state;
    QProcess program;
    startOnSchool(program, school, state.path(), messagePattern);

    const QString missing = school.file(QStringLiteral("txtler/carsamba.txt"));
    const QString failure =
        QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(missing);
    const QRegularExpression expected(QLatin1Char('^') + linePrefix +
                                          QRegularExpression::escape(failure) + QLatin1Char('$'),
                                      QRegularExpression::MultilineOption);
    QString stdErr;
    const bool reported = waitForLine(program, stdErr, expected);
    // The record's line follows on the writer's thread.
    QStringList lines;
    const bool recorded = QTest::qWaitFor(
        [&] {
            lines = recordLines(state.path());
            return !lines.filter(QStringLiteral(" hata ") + failure).isEmpty();
        },
        20000);
    const QString workingFolder =
        QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(program.processId()));
    killOnSchool(program, QFile::encodeName(school.path()));
    QVERIFY2(reported, qPrintable(stdErr));
    QCOMPARE(workingFolder, QDir(school.path()).canonicalPath());

    QVERIFY2(recorded, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(
        QRegularExpression(QLatin1Char('^') + kMoment +
                           QRegularExpression::escape(
                               QStringLiteral("başlangıç Tavren %1, okul klasörü %2")
                                   .arg(QStringLiteral(TAVREN_PROJECT_VERSION), school.path())) +
                           QLatin1Char('$'))
            .match(lines.first())
            .hasMatch(),
        qPrintable(lines.first()));
    QCOMPARE(lines.filter(QStringLiteral(" hata ") + failure).size(), 1);
    QCOMPARE(QDir(state.filePath(QStringLiteral("tavren"))).entryList(QDir::Files),
             QStringList{lines.first().left(10) + QStringLiteral(".log")});
}

// A record that cannot be written, here because the state folder is a file, is reported once
// like any other failure, and the program runs on.
void TestCommandLineProcess::unwritableRecordIsReportedOnce() {
    WorkDir school;
    QTemporaryDir state;
    QFile notAFolder(state.filePath(QStringLiteral("dosya")));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    QProcess program;
    startOnSchool(program, school, notAFolder.fileName());

    const QRegularExpression recordFailure(
        QStringLiteral(
            "tavren\\.error: Cannot create file \"%1/tavren/\\d{4}-\\d\\d-\\d\\d\\.log\". "
            "Not a directory\\.$")
            .arg(QRegularExpression::escape(notAFolder.fileName())),
        QRegularExpression::MultilineOption);
    const QString timetableFailure = QStringLiteral("tavren.error: Cannot open file \"%1\".")
                                         .arg(school.file(QStringLiteral("txtler/carsamba.txt")));
    QString stdErr;
    const bool reported =
        waitForLine(program, stdErr, recordFailure) &&
        waitForLine(program, stdErr,
                    QRegularExpression(QRegularExpression::escape(timetableFailure)));
    const bool running = program.state() == QProcess::Running;
    killOnSchool(program, QFile::encodeName(school.path()));
    QVERIFY2(reported, qPrintable(stdErr));
    QVERIFY(running);
    QCOMPARE(stdErr.count(QStringLiteral("Cannot create file")), 1);
}

void TestCommandLineProcess::signalEndsTheRunWithItsEndLine_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("complete");
    QTest::newRow("SIGTERM, window running") << int(SIGTERM) << true;
    QTest::newRow("SIGTERM, start-up error box open") << int(SIGTERM) << false;
    QTest::newRow("SIGHUP") << int(SIGHUP) << true;
    QTest::newRow("SIGINT") << int(SIGINT) << true;
}

// A stop of the user service, the end of the session or Ctrl+C ends the run as closing the
// window does: exit status 0 and an end line in the record, also while a start-up error box is
// open.
void TestCommandLineProcess::signalEndsTheRunWithItsEndLine() {
    QFETCH(int, signalNumber);
    QFETCH(bool, complete);
    WorkDir school;
    QTemporaryDir state;
    QProcess program;
    startOnSchool(program, school, state.path(), QByteArray(), complete);
    QString stdErr;
    const bool started = QTest::qWaitFor(
        [&] {
            stdErr += QString::fromUtf8(program.readAllStandardError());
            const QStringList lines = recordLines(state.path());
            return (complete || stdErr.contains(QStringLiteral("tavren.error: "))) &&
                   !lines.filter(QStringLiteral(" başlangıç ")).isEmpty();
        },
        20000);
    QVERIFY2(started, qPrintable(stdErr));

    ::kill(static_cast<pid_t>(program.processId()), signalNumber);
    const bool ended = program.waitForFinished(10000);
    if (!ended)
        killOnSchool(program, QFile::encodeName(school.path()));
    QVERIFY(ended);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines = recordLines(state.path());
    QVERIFY2(QRegularExpression(QLatin1Char('^') + kMoment + QStringLiteral("bitiş$"))
                 .match(lines.last())
                 .hasMatch(),
             qPrintable(lines.join(QLatin1Char('\n'))));
}

void TestCommandLineProcess::runsInASchoolFolderWhoseNameIsNotUtf8_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("--school DIR") << QStringLiteral("--school \"$name\"");
    QTest::newRow("--school=DIR") << QStringLiteral("\"--school=$name\"");
}

// A folder named in another encoding than UTF-8 (ISO-8859-9's "ş" here) is the school folder
// by the bytes the system gives its name in, as it is when the program is started inside it.
void TestCommandLineProcess::runsInASchoolFolderWhoseNameIsNotUtf8() {
    QFETCH(QString, option);
    QTemporaryDir base;
    QTemporaryDir state;
    QVERIFY(base.isValid() && state.isValid() && m_runtime.isValid());
    char real[PATH_MAX];
    QVERIFY(::realpath(QFile::encodeName(base.path()).constData(), real) != nullptr);
    const QByteArray school = QByteArray(real) + "/okul\xfe";
    QVERIFY(::mkdir(school.constData(), 0755) == 0);
    // The temporary folder removes only what has a UTF-8 name.
    const auto removeSchool = qScopeGuard([&] { ::rmdir(school.constData()); });

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(base.path());
    // The folder's name is given as the bytes that a terminal passes on.
    program.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("name=$(printf 'okul\\376'); exec \"$0\" %1").arg(option),
                   QStringLiteral(TAVREN_EXE)});
    QVERIFY(program.waitForStarted(10000));
    const bool started = QTest::qWaitFor(
        [&] {
            return program.state() != QProcess::Running ||
                   !recordLines(state.path()).filter(QStringLiteral(" başlangıç ")).isEmpty();
        },
        20000);
    char cwd[PATH_MAX];
    const ssize_t size = ::readlink(
        QByteArray("/proc/" + QByteArray::number(program.processId()) + "/cwd").constData(), cwd,
        sizeof cwd);
    const QByteArray workingFolder = size > 0 ? QByteArray(cwd, size) : QByteArray();
    const bool running = program.state() == QProcess::Running;
    killOnSchool(program, school);
    const QString stdErr = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(started && running, qPrintable(stdErr));
    QCOMPARE(workingFolder, school);
    QVERIFY2(!stdErr.contains(QStringLiteral("Okul klasörü")), qPrintable(stdErr));
}

QTEST_GUILESS_MAIN(TestCommandLineProcess)
#include "tst_command_line_process.moc"
