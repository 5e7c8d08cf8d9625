#include "support/Fixtures.h"
#include "timetable/DayTable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace tavren;
using namespace tavren::test;

// The built program on a school whose bells are due a few seconds after its start: it rings
// them through its own engine thread into SDL's disk driver, with the window and without it.
class ProgramRingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ringsTodaysBell_data();
    void ringsTodaysBell();
};

namespace {

// Today's timetable with three bells a second apart, from two seconds after now on.
QByteArray bellsSoon(const QDateTime& now) {
    const auto at = [&](int seconds) {
        return now.addSecs(seconds).time().toString(QStringLiteral("HH:mm:ss")).toLatin1();
    };
    QByteArray file = "  Giri\xFE  \xD6\xF0retmen  \xC7\xFDk\xFD\xFE    Zil-1    Zil-2    Zil-3\r\n"
                      "-------- -------- -------- -------- -------- --------\r\n";
    file += at(2) + ' ' + at(3) + ' ' + at(4) + " mars.mp3 mars.mp3 mars.mp3\r\n";
    for (int period = 1; period < 16; ++period)
        file += "00:00:00 00:00:00 00:00:00 zil1.mp3 zil2.mp3 zil3.mp3\r\n";
    return file;
}

// Whether 16-bit samples of the raw sound hold more than silence.
bool holdsSound(const QByteArray& raw) {
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    for (qsizetype i = 0; i < raw.size() / 2; ++i) {
        if (samples[i] > 256 || samples[i] < -256)
            return true;
    }
    return false;
}

QString recordText(const QString& stateHome) {
    QString text;
    const QDir folder(stateHome + QStringLiteral("/tavren"));
    for (const QString& day : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(day));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace

void ProgramRingsTest::ringsTodaysBell_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("window") << QStringList();
    QTest::newRow("no window") << QStringList{QStringLiteral("--no-window")};
}

void ProgramRingsTest::ringsTodaysBell() {
    QFETCH(QStringList, options);
    const bool withWindow = options.isEmpty();
    WorkDir school;
    school.copySampleSchool();
    // Today is no holiday of this school.
    school.remove(QStringLiteral("tatiller.txt"));
    const QDateTime now = QDateTime::currentDateTime();
    if (now.time() > QTime(23, 59, 40))
        QSKIP("too close to midnight for bells a few seconds ahead");
    school.write(dayForDate(now.date()).timetablePath, bellsSoon(now));
    QTemporaryDir state;
    QTemporaryDir runtime;
    const QString sound = state.filePath(QStringLiteral("sound.raw"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_MESSAGE_PATTERN"})
        env.remove(QString::fromLatin1(name));
    if (withWindow)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
    env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), sound);
    env.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TAVREN_EXE),
                  options + QStringList{QStringLiteral("--school"), school.path()});
    QVERIFY(program.waitForStarted(10000));

    // Any of the three: a start slowed by a busy machine may come after the first.
    const QRegularExpression bell(
        QStringLiteral(" zil %1 1\\. ders (giriş|öğretmen|çıkış) mars\\.mp3")
            .arg(dayForDate(now.date()).dayName));
    const bool rang =
        QTest::qWaitFor([&] { return bell.match(recordText(state.path())).hasMatch(); }, 20000);
    // Let the bell play a moment into the sound file.
    QTest::qWait(1500);
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(20000));
    const QString record = recordText(state.path());
    QVERIFY2(rang, qPrintable(record + QString::fromUtf8(program.readAllStandardError())));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(record.contains(QStringLiteral(" bitiş")), qPrintable(record));
    QFile raw(sound);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(holdsSound(raw.readAll()));
}

QTEST_GUILESS_MAIN(ProgramRingsTest)
#include "tst_program_rings.moc"
