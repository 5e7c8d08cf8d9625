#include "app/LockFileInstanceGuard.h"
#include "core/InstanceGuard.h"
#include "support/Fixtures.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tavren;
using namespace tavren::test;

// Two real processes of the program in one user session.
class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void secondStartIsRefusedUntilTheFirstIsGone();
    void markIsFoundWithoutRegardToCase();

private:
    void startProbe(QProcess& process);
    bool waitForMark(qint64 pid, int timeoutMs);

    WorkDir m_school;
    QTemporaryDir m_runtime;
    QString m_lockPath;
};

void TestSingleInstance::initTestCase() {
    m_school.copySampleSchool();
    QVERIFY(m_runtime.isValid());
    const LockFileInstanceGuard guard(m_runtime.path());
    m_lockPath = guard.lockPathFor(instanceNameFor(QStringLiteral(TAVREN_PROBE)));
}

void TestSingleInstance::startProbe(QProcess& process) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_school.path());
    process.start(QStringLiteral(TAVREN_PROBE), QStringList());
    QVERIFY(process.waitForStarted(10000));
}

bool TestSingleInstance::waitForMark(qint64 pid, int timeoutMs) {
    // The mark names its owner's process id on its first line.
    return QTest::qWaitFor(
        [&] {
            QFile mark(m_lockPath);
            return mark.open(QIODevice::ReadOnly) &&
                   mark.readLine().trimmed() == QByteArray::number(pid);
        },
        timeoutMs);
}

void TestSingleInstance::secondStartIsRefusedUntilTheFirstIsGone() {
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

void TestSingleInstance::markIsFoundWithoutRegardToCase() {
    LockFileInstanceGuard running(m_runtime.path());
    QVERIFY(running.add(QStringLiteral("/Okul/Zil/Tavren.EXE")));
    LockFileInstanceGuard other(m_runtime.path());
    QVERIFY(other.isRunning(QStringLiteral("/okul/zil/TAVREN.exe")));
    QVERIFY(!other.isRunning(QStringLiteral("/baska/Tavren.EXE")));
    running.remove();
    QVERIFY(!other.isRunning(QStringLiteral("/okul/zil/TAVREN.exe")));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
