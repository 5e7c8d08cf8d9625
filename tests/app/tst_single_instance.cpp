#include "app/LockFileInstanceGuard.h"
#include "core/InstanceGuard.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavren;
using namespace tavren::test;

namespace {

// What the probe prints once its event loop runs, and what a refused start prints.
constexpr char kRunning[] = "running\n";
constexpr char kRefused[] = "Warning|Bu program çalışıyor durumda gözüküyor! \n";
constexpr char kCheckOff[] = "second-start check is off";

QByteArray recordOf(qint64 pid, const QByteArray& program, const QByteArray& host,
                    const QByteArray& machine, const QByteArray& boot) {
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n' + machine + '\n' + boot +
           '\n';
}

// What keeps the program from making its mark in a runtime folder.
enum Obstacle { FolderInItsPlace, UnreadableMark, ReadOnlyFolder };

// Lets every user read a folder and what it holds.
void openToAll(const QString& folder) {
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions enterable =
        readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile::setPermissions(folder, enterable);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile::setPermissions(path, it.fileInfo().isDir() ? enterable : readable);
    }
}

// Whether the process has ended, waiting a while for it.
bool ended(QProcess& process) {
    return process.state() == QProcess::NotRunning || process.waitForFinished(10000);
}

QByteArray probeName() {
    return QFileInfo(QStringLiteral(TAVREN_PROBE)).fileName().toUtf8();
}

} // namespace

// Two real processes of the program in one user session.
class SingleInstanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void secondStartIsRefusedUntilTheFirstIsGone();
    void markIsFoundWithoutRegardToCase();
    void brokenMarkIsTakenOver_data();
    void brokenMarkIsTakenOver();
    void liveInstancesOldMarkStillRefuses();
    void simultaneousStartsLeaveOneRunning();
    void markOutOfReachAsAnotherUser_data();
    void markOutOfReachAsAnotherUser();

private:
    // Starts the program with a runtime folder (the test's when empty), as another user when
    // `asUser` names the command that switches to one.
    void startProbe(QProcess& process, const QString& runtime = QString(),
                    const QStringList& asUser = {});
    bool waitForMark(qint64 pid, int timeoutMs);
    // Waits until the probe has started or refused; true when it runs on.
    // The probe's output up to the moment it runs (the probe says so) or has ended.
    QByteArray waitForStartOrEnd(QProcess& probe);

    WorkDir m_school;
    QTemporaryDir m_runtime;
    QString m_lockPath;
};

void SingleInstanceTest::initTestCase() {
    m_school.copySampleSchool();
    QVERIFY(m_runtime.isValid());
    const LockFileInstanceGuard guard(m_runtime.path());
    m_lockPath = guard.lockPathFor(instanceNameFor(QStringLiteral(TAVREN_PROBE)));
}

void SingleInstanceTest::startProbe(QProcess& process, const QString& runtime,
                                    const QStringList& asUser) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString runtimeFolder = runtime.isEmpty() ? m_runtime.path() : runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    // The probes' bell record goes to the test's folder, never to the user's.
    env.insert(QStringLiteral("XDG_STATE_HOME"), runtimeFolder + QStringLiteral("/state"));
    if (!asUser.isEmpty()) {
        env.insert(QStringLiteral("HOME"), runtimeFolder);
        env.insert(QStringLiteral("TMPDIR"), runtimeFolder);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_school.path());
    if (asUser.isEmpty())
        process.start(QStringLiteral(TAVREN_PROBE), QStringList());
    else
        process.start(asUser.first(), asUser.mid(1) << QStringLiteral(TAVREN_PROBE));
    QVERIFY(process.waitForStarted(10000));
}

QByteArray SingleInstanceTest::waitForStartOrEnd(QProcess& probe) {
    QByteArray output;
    // What the process printed, whether or not it said anything in time.
    (void)QTest::qWaitFor(
        [&] {
            output += probe.readAllStandardOutput();
            return output.contains(kRunning) || probe.state() == QProcess::NotRunning;
        },
        20000);
    return output + probe.readAllStandardOutput();
}

bool SingleInstanceTest::waitForMark(qint64 pid, int timeoutMs) {
    // The mark names its owner's process id on its first line.
    return QTest::qWaitFor(
        [&] {
            QFile mark(m_lockPath);
            return mark.open(QIODevice::ReadOnly) &&
                   mark.readLine().trimmed() == QByteArray::number(pid);
        },
        timeoutMs);
}

void SingleInstanceTest::secondStartIsRefusedUntilTheFirstIsGone() {
    QProcess first;
    startProbe(first);
    QVERIFY2(waitForMark(first.processId(), 20000), "the first instance left no mark");

    QProcess second;
    startProbe(second);
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()),
             QStringLiteral("Warning|Bu program çalışıyor durumda gözüküyor! \n"));
    QCOMPARE(first.state(), QProcess::Running);

    // A mark left by a killed instance does not refuse the next start.
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QVERIFY(QFile::exists(m_lockPath));

    QProcess third;
    startProbe(third);
    QVERIFY2(waitForMark(third.processId(), 20000), "the stale mark was not taken over");
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    QVERIFY(third.waitForFinished(10000));
}

void SingleInstanceTest::markIsFoundWithoutRegardToCase() {
    LockFileInstanceGuard running(m_runtime.path());
    QVERIFY(running.add(QStringLiteral("/Okul/Zil/Tavren.EXE")));
    LockFileInstanceGuard other(m_runtime.path());
    QVERIFY(other.isRunning(QStringLiteral("/okul/zil/TAVREN.exe")));
    QVERIFY(!other.isRunning(QStringLiteral("/baska/Tavren.EXE")));
    running.remove();
    QVERIFY(!other.isRunning(QStringLiteral("/okul/zil/TAVREN.exe")));
}

void SingleInstanceTest::brokenMarkIsTakenOver_data() {
    QTest::addColumn<QByteArray>("mark");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray boot = QSysInfo::bootUniqueId();
    const qint64 self = QCoreApplication::applicationPid();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("random bytes") << QByteArray("\x8f\x00\xd2\x17\xff\n\x03\xe9", 8);
    QTest::newRow("hello") << QByteArray("hello");
    QTest::newRow("process id 0") << recordOf(0, probeName(), host, machine, boot);
    QTest::newRow("negative process id") << recordOf(-1, probeName(), host, machine, boot);
    QTest::newRow("another host") << recordOf(self, probeName(), "baska-okul", "baska-makine", "");
    QTest::newRow("another boot") << recordOf(self, probeName(), host, machine, "onceki-acilis");
    QTest::newRow("live process of another program")
        << recordOf(self, probeName(), host, machine, boot);
    QTest::newRow("process gone") << recordOf(2147483646, probeName(), host, machine, boot);
}

void SingleInstanceTest::brokenMarkIsTakenOver() {
    QFETCH(QByteArray, mark);
    QFile file(m_lockPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(mark), mark.size());
    file.close();

    QProcess probe;
    startProbe(probe);
    QCOMPARE(waitForStartOrEnd(probe), QByteArray(kRunning));
    QVERIFY2(waitForMark(probe.processId(), 20000), "the broken mark was not taken over");
    QVERIFY(!probe.readAllStandardError().contains(kCheckOff));
    probe.kill();
    QVERIFY(ended(probe));
    QFile::remove(m_lockPath);
}

void SingleInstanceTest::liveInstancesOldMarkStillRefuses() {
    // A mark is stale only when its owner is gone, never by its age.
    QProcess first;
    startProbe(first);
    QVERIFY2(waitForMark(first.processId(), 20000), "the first instance left no mark");
    QFile mark(m_lockPath);
    QVERIFY(mark.open(QIODevice::ReadOnly));
    QVERIFY(mark.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                             QFileDevice::FileModificationTime));
    mark.close();

    QProcess second;
    startProbe(second);
    QCOMPARE(waitForStartOrEnd(second), QByteArray(kRefused));
    QVERIFY(ended(second));
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    QVERIFY(ended(first));
    QFile::remove(m_lockPath);
}

void SingleInstanceTest::simultaneousStartsLeaveOneRunning() {
    // Over a broken mark, as over none: of two starts at the same moment exactly one runs.
    const QList<QByteArray> marks = {QByteArray(), QByteArray(), QByteArray("hello"),
                                     QByteArray("hello"), QByteArray("\x8f\x00\xd2", 3)};
    for (const QByteArray& bytes : marks) {
        QFile::remove(m_lockPath);
        if (!bytes.isNull()) {
            QFile file(m_lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QProcess first;
        QProcess second;
        startProbe(first);
        startProbe(second);
        const QByteArrayList outputs = {waitForStartOrEnd(first), waitForStartOrEnd(second)};
        QCOMPARE(outputs.count(QByteArray(kRunning)), 1);
        QCOMPARE(outputs.count(QByteArray(kRefused)), 1);
        QProcess& running = outputs.first() == kRunning ? first : second;
        QVERIFY(waitForMark(running.processId(), 20000));
        running.kill();
        QVERIFY(ended(first));
        QVERIFY(ended(second));
    }
    QFile::remove(m_lockPath);
}

void SingleInstanceTest::markOutOfReachAsAnotherUser_data() {
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<bool>("marked");
    QTest::newRow("a folder in the mark's place") << int(FolderInItsPlace) << false;
    QTest::newRow("a mark the user cannot read") << int(UnreadableMark) << true;
    QTest::newRow("a folder the user cannot write") << int(ReadOnlyFolder) << false;
}

void SingleInstanceTest::markOutOfReachAsAnotherUser() {
    // The program runs as an ordinary user (the tests run as the administrator, who may read
    // and write everything): a mark it cannot read is taken over; one it cannot make at all
    // lets it start with the second-start check off, said once in the log.
    QFETCH(int, obstacle);
    QFETCH(bool, marked);
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty())
        QSKIP("needs the administrator and setpriv to run the program as another user");
    constexpr uid_t kNobody = 65534;
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QVERIFY(::chown(QFile::encodeName(runtime.path()).constData(), kNobody, kNobody) == 0);
    openToAll(m_school.path());
    const LockFileInstanceGuard guard(runtime.path());
    const QString lockPath = guard.lockPathFor(instanceNameFor(QStringLiteral(TAVREN_PROBE)));
    if (obstacle == FolderInItsPlace) {
        QVERIFY(QDir().mkdir(lockPath));
    } else if (obstacle == UnreadableMark) {
        QFile mark(lockPath);
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.write(recordOf(::getpid(), probeName(), QSysInfo::machineHostName().toUtf8(),
                            QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId()));
        mark.close();
        QVERIFY(mark.setPermissions(QFileDevice::Permissions()));
    } else {
        QVERIFY(
            QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    QProcess probe;
    startProbe(probe, runtime.path(),
               {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                QStringLiteral("--clear-groups")});
    QCOMPARE(waitForStartOrEnd(probe), QByteArray(kRunning));
    if (marked) {
        QFile mark(lockPath);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return mark.open(QIODevice::ReadOnly) &&
                       mark.readLine().trimmed() == QByteArray::number(probe.processId());
            },
            20000));
    }
    probe.kill();
    QVERIFY(ended(probe));
    const QByteArray log = probe.readAllStandardError();
    QCOMPARE(log.count(kCheckOff), marked ? 0 : 1);
    QVERIFY(!marked || QFileInfo(lockPath).isFile());
    QVERIFY(marked || obstacle != FolderInItsPlace || QFileInfo(lockPath).isDir());
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
