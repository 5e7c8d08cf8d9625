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
constexpr uid_t kNobody = 65534;

QByteArray recordOf(qint64 pid, const QByteArray& program, const QByteArray& host,
                    const QByteArray& machine, const QByteArray& boot) {
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n' + machine + '\n' + boot +
           '\n';
}

// What keeps the program from making its mark under its first name, or at all, in the folder of
// the marks.
enum Obstacle { FolderInItsPlace, UnreadableMark, ReadOnlyFolder, FolderUnderEveryName };

// What stands under the first name of the mark when a start comes.
enum Planted { ForeignStaleMark, ForeignLinkToFile, ForeignDanglingLink, OwnLinkToFile, Folder };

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

QByteArray bytesOf(const QString& path) {
    return QFile::encodeName(path);
}

// The owner of what stands under `path`, links not followed.
uid_t ownerOf(const QString& path) {
    struct stat info {};
    return ::lstat(bytesOf(path).constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

// Removes whatever stands under `path`: a file, a link (not what it points to) or an empty
// folder.
void removeAnything(const QString& path) {
    const QByteArray bytes = bytesOf(path);
    if (::unlink(bytes.constData()) != 0)
        ::rmdir(bytes.constData());
}

// Where a start as another user is refused unless the tests run as the administrator.
QStringList asNobody() {
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty())
        return {};
    return {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
            QStringLiteral("--clear-groups")};
}

// How a probe is started.
struct Start {
    // The runtime folder: the test's own when empty.
    QString runtime;
    // The command that switches to another user; none when empty.
    QStringList asUser;
    QStringList arguments;
    // The folder it starts in: the school when empty.
    QString folder;
    // The folder of the marks: the one every user sees when empty.
    QString marks;
};

} // namespace

// Real processes of the program on one school folder: in one session, in two sessions of one
// user (each its own runtime folder), as two users.
class SingleInstanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void secondStartIsRefusedUntilTheFirstIsGone();
    void secondSessionOfTheUserIsRefused();
    void otherUsersStartIsRefused_data();
    void otherUsersStartIsRefused();
    void twoPathsToOneFolderAreOneSchool();
    void otherSchoolsRunSideBySide();
    void markIsTheSchoolsWhoeverRunsIt();
    void markIsReadableByAllWhateverTheUmask();
    void brokenMarkIsTakenOver_data();
    void brokenMarkIsTakenOver();
    void recordOfALiveInstanceCounts_data();
    void recordOfALiveInstanceCounts();
    void whatOthersLeftIsNeverFollowedNorRemoved_data();
    void whatOthersLeftIsNeverFollowedNorRemoved();
    void liveInstancesOldMarkStillRefuses();
    void simultaneousStartsLeaveOneRunning();
    void markOutOfReachAsAnotherUser_data();
    void markOutOfReachAsAnotherUser();

private:
    void startProbe(QProcess& process, const Start& how = Start());
    // The mark of the test's school under its name `index`, in the folder every user sees.
    QString markPath(int index = 0) const;
    bool waitForMark(qint64 pid, int timeoutMs, int index = 0);
    // The probe's output up to the moment it runs (the probe says so) or has ended.
    QByteArray waitForStartOrEnd(QProcess& probe);

    WorkDir m_school;
    QTemporaryDir m_runtime;
    QString m_lockPath;
};

void SingleInstanceTest::initTestCase() {
    m_school.copySampleSchool();
    QVERIFY(m_runtime.isValid());
    m_lockPath = markPath(0);
    QVERIFY(!m_lockPath.isEmpty());
    QCOMPARE(QFileInfo(m_lockPath).path(), LockFileInstanceGuard::sharedFolder());
    // Nothing is left from a test killed before: a planted thing under a name would move the
    // mark, and the tests say where it is.
    cleanup();
}

void SingleInstanceTest::cleanup() {
    for (int index = 0; index < LockFileInstanceGuard::kNames; ++index)
        removeAnything(markPath(index));
}

QString SingleInstanceTest::markPath(int index) const {
    return LockFileInstanceGuard(QString(), bytesOf(m_school.path())).markPath(index);
}

void SingleInstanceTest::startProbe(QProcess& process, const Start& how) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString runtimeFolder = how.runtime.isEmpty() ? m_runtime.path() : how.runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    // The probes' bell record goes to the test's folder, never to the user's.
    env.insert(QStringLiteral("XDG_STATE_HOME"), runtimeFolder + QStringLiteral("/state"));
    if (!how.asUser.isEmpty()) {
        env.insert(QStringLiteral("HOME"), runtimeFolder);
        env.insert(QStringLiteral("TMPDIR"), runtimeFolder);
    }
    env.remove(QStringLiteral("TAVREN_PROBE_MARKS"));
    if (!how.marks.isEmpty())
        env.insert(QStringLiteral("TAVREN_PROBE_MARKS"), how.marks);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(how.folder.isEmpty() ? m_school.path() : how.folder);
    if (how.asUser.isEmpty())
        process.start(QStringLiteral(TAVREN_PROBE), how.arguments);
    else
        process.start(how.asUser.first(), how.asUser.mid(1)
                                              << QStringLiteral(TAVREN_PROBE) << how.arguments);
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

bool SingleInstanceTest::waitForMark(qint64 pid, int timeoutMs, int index) {
    // The mark names its owner's process id on its first line.
    const QString path = markPath(index);
    return QTest::qWaitFor(
        [&] {
            QFile mark(path);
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
    // An instance that ends takes its mark away.
    third.terminate();
    QVERIFY(third.waitForFinished(10000));
    QCOMPARE(third.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(m_lockPath));
}

void SingleInstanceTest::secondSessionOfTheUserIsRefused() {
    // Fast user switching, or the login start enabled for every session: each session has a
    // runtime folder of its own, and still the school's bells ring once.
    QTemporaryDir firstSession;
    QTemporaryDir secondSession;
    QVERIFY(firstSession.isValid() && secondSession.isValid());
    Start first;
    first.runtime = firstSession.path();
    Start second;
    second.runtime = secondSession.path();

    QProcess running;
    startProbe(running, first);
    QCOMPARE(waitForStartOrEnd(running), QByteArray(kRunning));
    QProcess refused;
    startProbe(refused, second);
    QCOMPARE(waitForStartOrEnd(refused), QByteArray(kRefused));
    QVERIFY(ended(refused));
    QCOMPARE(refused.exitStatus(), QProcess::NormalExit);
    QCOMPARE(refused.exitCode(), 0);
    QCOMPARE(running.state(), QProcess::Running);
    QVERIFY(waitForMark(running.processId(), 20000));
    // The mark is in neither session's runtime folder.
    QCOMPARE(QDir(firstSession.path()).entryList({QStringLiteral("*.lock")}), QStringList());
    QCOMPARE(QDir(secondSession.path()).entryList({QStringLiteral("*.lock")}), QStringList());
    running.kill();
    QVERIFY(ended(running));
}

void SingleInstanceTest::otherUsersStartIsRefused_data() {
    QTest::addColumn<bool>("administratorFirst");
    QTest::newRow("the administrator runs, an ordinary user starts") << true;
    QTest::newRow("an ordinary user runs, the administrator starts") << false;
}

void SingleInstanceTest::otherUsersStartIsRefused() {
    // Two users logged in on one computer, one school folder: the second user's start finds
    // the first one's mark, made readable to all even under the strictest umask.
    QFETCH(bool, administratorFirst);
    const QStringList nobody = asNobody();
    if (nobody.isEmpty())
        QSKIP("needs the administrator and setpriv to run the program as another user");
    QTemporaryDir nobodysSession;
    QVERIFY(nobodysSession.isValid());
    QVERIFY(::chown(bytesOf(nobodysSession.path()).constData(), kNobody, kNobody) == 0);
    openToAll(m_school.path());
    Start administrator;
    Start user;
    user.runtime = nobodysSession.path();
    user.asUser = nobody;

    const mode_t umask = ::umask(077);
    QProcess first;
    startProbe(first, administratorFirst ? administrator : user);
    ::umask(umask);
    QCOMPARE(waitForStartOrEnd(first), QByteArray(kRunning));
    // setpriv becomes the probe: its process id is the probe's.
    QVERIFY(waitForMark(first.processId(), 20000));
    QCOMPARE(ownerOf(m_lockPath), administratorFirst ? uid_t(0) : kNobody);
    QVERIFY(QFileInfo(m_lockPath).permissions().testFlag(QFileDevice::ReadOther));

    QProcess second;
    startProbe(second, administratorFirst ? user : administrator);
    QCOMPARE(waitForStartOrEnd(second), QByteArray(kRefused));
    QVERIFY(ended(second));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    QVERIFY(ended(first));
}

void SingleInstanceTest::twoPathsToOneFolderAreOneSchool() {
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString link = elsewhere.filePath(QStringLiteral("okul"));
    QVERIFY(QFile::link(m_school.path(), link));
    QCOMPARE(LockFileInstanceGuard(QString(), bytesOf(link)).markPath(), m_lockPath);
    // The school's own folder names it too, however it is written.
    QCOMPARE(
        LockFileInstanceGuard(QString(), bytesOf(m_school.path() + QStringLiteral("/txtler/..")))
            .markPath(),
        m_lockPath);

    QProcess first;
    startProbe(first);
    QCOMPARE(waitForStartOrEnd(first), QByteArray(kRunning));
    QProcess throughTheLink;
    Start how;
    how.folder = elsewhere.path();
    how.arguments = QStringList{QStringLiteral("--school"), link};
    startProbe(throughTheLink, how);
    QCOMPARE(waitForStartOrEnd(throughTheLink), QByteArray(kRefused));
    QVERIFY(ended(throughTheLink));
    QProcess startedInTheLink;
    how.folder = link;
    how.arguments.clear();
    startProbe(startedInTheLink, how);
    QCOMPARE(waitForStartOrEnd(startedInTheLink), QByteArray(kRefused));
    QVERIFY(ended(startedInTheLink));
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    QVERIFY(ended(first));
}

void SingleInstanceTest::otherSchoolsRunSideBySide() {
    // The mark is the school's, not the program's: one program rings two schools' bells on one
    // computer.
    const WorkDir otherSchool;
    otherSchool.copySampleSchool();
    const QString otherMark =
        LockFileInstanceGuard(QString(), bytesOf(otherSchool.path())).markPath();
    QVERIFY(otherMark != m_lockPath);

    QProcess first;
    startProbe(first);
    QCOMPARE(waitForStartOrEnd(first), QByteArray(kRunning));
    QProcess second;
    Start how;
    how.arguments = QStringList{QStringLiteral("--school"), otherSchool.path()};
    startProbe(second, how);
    QCOMPARE(waitForStartOrEnd(second), QByteArray(kRunning));
    second.kill();
    first.kill();
    QVERIFY(ended(first));
    QVERIFY(ended(second));
    QFile::remove(otherMark);
}

void SingleInstanceTest::markIsTheSchoolsWhoeverRunsIt() {
    QTemporaryDir marks;
    QTemporaryDir otherSchool;
    QVERIFY(marks.isValid() && otherSchool.isValid());
    const QByteArray school = bytesOf(m_school.path());
    LockFileInstanceGuard running(marks.path(), school);
    QVERIFY(!running.isRunning(QStringLiteral("/Okul/Zil/Tavren.EXE")));
    QVERIFY(running.add(QStringLiteral("/Okul/Zil/Tavren.EXE")));
    QCOMPARE(QFileInfo(running.markPath()).path(), marks.path());
    QVERIFY(QFileInfo(running.markPath()).isFile());

    LockFileInstanceGuard other(marks.path(), school);
    QVERIFY(other.isRunning(QStringLiteral("/okul/zil/TAVREN.exe")));
    QVERIFY(other.isRunning(QStringLiteral("/baska/Program.EXE")));
    QVERIFY(!other.add(QStringLiteral("/baska/Program.EXE")));
    // The current folder is the school when none is given.
    LockFileInstanceGuard here(marks.path());
    QCOMPARE(here.markPath(), running.markPath());
    QVERIFY(here.isRunning(QStringLiteral("/baska/Program.EXE")));
    LockFileInstanceGuard otherFolder(marks.path(), bytesOf(otherSchool.path()));
    QVERIFY(!otherFolder.isRunning(QStringLiteral("/Okul/Zil/Tavren.EXE")));

    running.remove();
    QVERIFY(!QFileInfo::exists(running.markPath()));
    QVERIFY(!other.isRunning(QStringLiteral("/okul/zil/TAVREN.exe")));
}

void SingleInstanceTest::markIsReadableByAllWhateverTheUmask() {
    QTemporaryDir marks;
    QVERIFY(marks.isValid());
    const mode_t umask = ::umask(077);
    LockFileInstanceGuard guard(marks.path(), bytesOf(m_school.path()));
    const bool added = guard.add(QStringLiteral("/usr/bin/Tavren"));
    ::umask(umask);
    QVERIFY(added);
    struct stat info {};
    QVERIFY(::lstat(bytesOf(guard.markPath()).constData(), &info) == 0);
    QCOMPARE(int(info.st_mode & 07777), 0644);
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
    // A mark of the user's own that no process holds is stale, whatever it says.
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
}

void SingleInstanceTest::recordOfALiveInstanceCounts_data() {
    QTest::addColumn<bool>("sameSchool");
    QTest::addColumn<bool>("refused");
    QTest::newRow("working in this school") << true << true;
    // A process id taken again by the program working for another school is not this school's.
    QTest::newRow("working in another school") << false << false;
}

void SingleInstanceTest::recordOfALiveInstanceCounts() {
    // The user's own mark whose lock does not hold still refuses a start while its record names
    // a live instance of the program working in the school folder.
    QFETCH(bool, sameSchool);
    QFETCH(bool, refused);
    const WorkDir otherSchool;
    otherSchool.copySampleSchool();
    QTemporaryDir marks;
    QVERIFY(marks.isValid());
    QProcess live;
    Start elsewhere;
    elsewhere.marks = marks.path();
    elsewhere.folder = sameSchool ? m_school.path() : otherSchool.path();
    startProbe(live, elsewhere);
    QCOMPARE(waitForStartOrEnd(live), QByteArray(kRunning));
    QFile mark(m_lockPath);
    QVERIFY(mark.open(QIODevice::WriteOnly));
    mark.write(recordOf(live.processId(), probeName(), QSysInfo::machineHostName().toUtf8(),
                        QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId()));
    mark.close();

    QProcess probe;
    startProbe(probe);
    QCOMPARE(waitForStartOrEnd(probe), QByteArray(refused ? kRefused : kRunning));
    QVERIFY(refused || waitForMark(probe.processId(), 20000));
    probe.kill();
    live.kill();
    QVERIFY(ended(probe));
    QVERIFY(ended(live));
}

void SingleInstanceTest::whatOthersLeftIsNeverFollowedNorRemoved_data() {
    QTest::addColumn<int>("planted");
    QTest::addColumn<bool>("foreign");
    // Under which name the start makes its mark.
    QTest::addColumn<int>("markedUnder");
    QTest::newRow("another user's stale mark") << int(ForeignStaleMark) << true << 1;
    QTest::newRow("another user's link to a file") << int(ForeignLinkToFile) << true << 1;
    QTest::newRow("another user's link to nothing") << int(ForeignDanglingLink) << true << 1;
    QTest::newRow("another user's folder") << int(Folder) << true << 1;
    QTest::newRow("the user's own folder") << int(Folder) << false << 1;
    // The user's own link is removed, never what it points to.
    QTest::newRow("the user's own link to a file") << int(OwnLinkToFile) << false << 0;
}

void SingleInstanceTest::whatOthersLeftIsNeverFollowedNorRemoved() {
    // In the folder every user writes in, another user may leave anything under the mark's
    // name. It never keeps the program from starting, is never written through, and what the
    // user may not remove stays as it was: the mark takes the next name, where every start
    // finds it.
    QFETCH(int, planted);
    QFETCH(bool, foreign);
    QFETCH(int, markedUnder);
    if (foreign && ::geteuid() != 0)
        QSKIP("needs the administrator to leave a file as another user");
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("hedef"));
    const QByteArray targetBytes("dokunma\n");
    if (planted != ForeignDanglingLink) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(targetBytes);
    }
    const QByteArray stale = recordOf(2147483646, probeName(), "baska", "baska", "baska");
    switch (planted) {
    case ForeignStaleMark: {
        QFile file(m_lockPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stale);
        break;
    }
    case ForeignLinkToFile:
    case ForeignDanglingLink:
    case OwnLinkToFile:
        QVERIFY(QFile::link(target, m_lockPath));
        break;
    case Folder:
        QVERIFY(QDir().mkdir(m_lockPath));
        break;
    }
    if (foreign)
        QVERIFY(::lchown(bytesOf(m_lockPath).constData(), kNobody, kNobody) == 0);

    QProcess probe;
    startProbe(probe);
    QCOMPARE(waitForStartOrEnd(probe), QByteArray(kRunning));
    QVERIFY2(waitForMark(probe.processId(), 20000, markedUnder),
             "the mark is not where it belongs");
    QVERIFY(!probe.readAllStandardError().contains(kCheckOff));

    // What it points to is untouched; a link to nothing points to nothing still.
    if (planted == ForeignDanglingLink) {
        QVERIFY(!QFileInfo::exists(target));
    } else if (planted != Folder) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), targetBytes);
    }
    // What the user may not remove stays as it was.
    if (markedUnder > 0) {
        const QFileInfo there(m_lockPath);
        QCOMPARE(ownerOf(m_lockPath), foreign ? kNobody : ::geteuid());
        if (planted == Folder) {
            QVERIFY(there.isDir());
        } else if (planted == ForeignStaleMark) {
            QFile file(m_lockPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), stale);
        } else {
            QCOMPARE(there.symLinkTarget(), target);
        }
    }

    // Every start finds the live mark under its other name, also once the first is free again.
    QProcess second;
    startProbe(second);
    QCOMPARE(waitForStartOrEnd(second), QByteArray(kRefused));
    QVERIFY(ended(second));
    if (markedUnder > 0) {
        removeAnything(m_lockPath);
        QProcess third;
        startProbe(third);
        QCOMPARE(waitForStartOrEnd(third), QByteArray(kRefused));
        QVERIFY(ended(third));
    }
    QCOMPARE(probe.state(), QProcess::Running);
    probe.kill();
    QVERIFY(ended(probe));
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
}

void SingleInstanceTest::markOutOfReachAsAnotherUser_data() {
    QTest::addColumn<int>("obstacle");
    // Under which name the start makes its mark; none when -1.
    QTest::addColumn<int>("markedUnder");
    QTest::newRow("a folder in the mark's place") << int(FolderInItsPlace) << 1;
    QTest::newRow("a mark the user cannot read") << int(UnreadableMark) << 1;
    QTest::newRow("a folder the user cannot write") << int(ReadOnlyFolder) << -1;
    QTest::newRow("a folder under every name") << int(FolderUnderEveryName) << -1;
}

void SingleInstanceTest::markOutOfReachAsAnotherUser() {
    // The program runs as an ordinary user (the tests run as the administrator, who may read
    // and write everything), its marks in a folder of the test: what the user cannot remove
    // there is left alone and the mark takes its next name; where none can be made at all, the
    // program starts with the second-start check off, said once in the log.
    QFETCH(int, obstacle);
    QFETCH(int, markedUnder);
    const QStringList nobody = asNobody();
    if (nobody.isEmpty())
        QSKIP("needs the administrator and setpriv to run the program as another user");
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QVERIFY(::chown(bytesOf(runtime.path()).constData(), kNobody, kNobody) == 0);
    openToAll(m_school.path());
    const LockFileInstanceGuard guard(runtime.path(), bytesOf(m_school.path()));
    const QString lockPath = guard.markPath(0);
    if (obstacle == FolderInItsPlace) {
        QVERIFY(QDir().mkdir(lockPath));
    } else if (obstacle == FolderUnderEveryName) {
        for (int index = 0; index < LockFileInstanceGuard::kNames; ++index)
            QVERIFY(QDir().mkdir(guard.markPath(index)));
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
    Start how;
    how.runtime = runtime.path();
    how.asUser = nobody;
    how.marks = runtime.path();
    startProbe(probe, how);
    QCOMPARE(waitForStartOrEnd(probe), QByteArray(kRunning));
    if (markedUnder >= 0) {
        QFile mark(guard.markPath(markedUnder));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return mark.open(QIODevice::ReadOnly) &&
                       mark.readLine().trimmed() == QByteArray::number(probe.processId());
            },
            20000));
        QCOMPARE(ownerOf(mark.fileName()), kNobody);
    }
    probe.kill();
    QVERIFY(ended(probe));
    const QByteArray log = probe.readAllStandardError();
    QCOMPARE(log.count(kCheckOff), markedUnder >= 0 ? 0 : 1);
    if (obstacle == UnreadableMark)
        QCOMPARE(ownerOf(lockPath), uid_t(0));
    if (obstacle == FolderInItsPlace || obstacle == FolderUnderEveryName)
        QVERIFY(QFileInfo(lockPath).isDir());
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
