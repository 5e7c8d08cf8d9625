#include "core/AppError.h"
#include "core/FileAccess.h"
#include "core/RecordFiles.h"
#include "core/RecordWriter.h"
#include "sound/SdlSoundOutput.h"
#include "support/FakeClock.h"
#include "support/Fixtures.h"
#include "support/PipeRelease.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <memory>

using namespace tavren;

namespace {

// SDL's disk driver writes what the device plays, in real time, as raw 16-bit samples to the
// file named by SDL_DISKAUDIOFILE when the device opens. Silence is all zero.
class DiskOutput {
public:
    explicit DiskOutput(const QString& path)
        : m_path(path) {
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(path));
    }

    qint64 size() const { return QFileInfo(m_path).size(); }

    // The loudest sample written from `from` up to `to`.
    int peakBetween(qint64 from, qint64 to) const {
        QFile in(m_path);
        if (!in.open(QIODevice::ReadOnly) || !in.seek(from))
            return -1;
        const QByteArray bytes = in.read(to - from);
        int peak = 0;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            const qint16 sample = static_cast<qint16>(static_cast<quint8>(bytes[i]) |
                                                      (static_cast<quint8>(bytes[i + 1]) << 8));
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        return peak;
    }

    // Waits for a stretch of output and gives its loudest sample, or -1 when the device wrote
    // nothing for seconds. The first 150 ms of output let sound mixed before the last command
    // leave; the next 200 ms are the stretch. Counted in bytes written rather than in time, so
    // that a busy machine, on which the disk driver falls behind, measures the same stretch.
    int peakOfNextStretch() const {
        const qint64 from = grownBy(size(), bytesOf(150));
        if (from < 0)
            return -1;
        const qint64 to = grownBy(from, bytesOf(200));
        return to < 0 ? -1 : peakBetween(from, to);
    }

private:
    // The bytes of `ms` milliseconds of the device's output: 44.1 kHz, two channels, 16 bits.
    static qint64 bytesOf(int ms) { return qint64(44100) * 2 * 2 * ms / 1000; }

    // The file's size once it holds at least `bytes` more than `from`; -1 when it stops growing.
    qint64 grownBy(qint64 from, qint64 bytes) const {
        QDeadlineTimer deadline(10000);
        while (size() < from + bytes) {
            if (deadline.hasExpired())
                return -1;
            QTest::qWait(10);
        }
        return from + bytes;
    }

    QString m_path;
};

// Clearly above the dither of silence, clearly below the bells' loudness.
constexpr int kAudible = 1000;

} // namespace

class SdlSoundOutputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void playsThenStopsAtOnce();
    void playsNamesNotInUtf8_data();
    void playsNamesNotInUtf8();
    void failedOpenGivesMixerTextAndSilence_data();
    void failedOpenGivesMixerTextAndSilence();
    void unavailableDeviceIsTriedAgain();
    void lostDeviceIsOpenedAgain();
    void leavesTerminationSignalsAlone();

private:
    std::unique_ptr<test::WorkDir> m_work;
};

void SdlSoundOutputTest::initTestCase() {
    qputenv("SDL_AUDIODRIVER", "disk");
    m_work = std::make_unique<test::WorkDir>();
    QVERIFY(QFile::copy(QStringLiteral(TAVREN_SOURCE_DIR "/sample-school/zil1.mp3"),
                        m_work->file(QStringLiteral("zil1.mp3"))));
    m_work->write(QStringLiteral("duyuru.mp3"), "Bu bir ses dosyası değil.\r\n");
    // Copied from an older school computer: names in Windows-1254 bytes.
    const QByteArray bell = m_work->read(QStringLiteral("zil1.mp3"));
    m_work->writeNative("\xF6\xF0le.mp3", bell);
    m_work->writeNative("anonslar/\xD6\xF0retmen.mp3", bell);
    m_work->makePipe(QStringLiteral("boru.mp3"));
}

void SdlSoundOutputTest::playsNamesNotInUtf8_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("bell") << "öğle.mp3";
    QTest::newRow("announcement") << "anonslar/Öğretmen.mp3";
}

void SdlSoundOutputTest::playsNamesNotInUtf8() {
    QFETCH(QString, name);
    const DiskOutput out(m_work->file(QStringLiteral("native.raw")));
    SdlSoundOutput sound;
    sound.playFile(name);
    QVERIFY(out.peakOfNextStretch() > kAudible);
}

void SdlSoundOutputTest::playsThenStopsAtOnce() {
    const DiskOutput out(m_work->file(QStringLiteral("plays.raw")));
    SdlSoundOutput sound;
    sound.playFile(QStringLiteral("zil1.mp3"));
    QVERIFY(out.peakOfNextStretch() > kAudible);

    sound.stopPlayback();
    QCOMPARE(out.peakOfNextStretch(), 0);
    sound.stopPlayback();
}

void SdlSoundOutputTest::failedOpenGivesMixerTextAndSilence_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "yok.mp3"
                                  << "Couldn't open 'yok.mp3'";
    QTest::newRow("text file named .mp3")
        << "duyuru.mp3"
        << "mpg123_getformat: Message: I am done with this track.";
    QTest::newRow("named pipe without a writer")
        << "boru.mp3"
        << cannotOpenMessage(QStringLiteral("boru.mp3"), QStringLiteral("Not a regular file"));
}

void SdlSoundOutputTest::failedOpenGivesMixerTextAndSilence() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    const DiskOutput out(m_work->file(QStringLiteral("fails.raw")));
    SdlSoundOutput sound;
    sound.playFile(QStringLiteral("zil1.mp3"));
    QVERIFY(out.peakOfNextStretch() > kAudible);

    const test::PipeRelease release(m_work->file(name));
    try {
        sound.playFile(name);
        QFAIL("no playback error");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), message);
    }
    QCOMPARE(out.peakOfNextStretch(), 0);
}

void SdlSoundOutputTest::unavailableDeviceIsTriedAgain() {
    const DiskOutput out(m_work->file(QStringLiteral("again.raw")));
    SdlSoundOutput sound;
    qputenv("SDL_AUDIODRIVER", "yok");
    try {
        sound.playFile(QStringLiteral("zil1.mp3"));
        QFAIL("no playback error");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), QStringLiteral("Audio target 'yok' not available"));
    }

    qputenv("SDL_AUDIODRIVER", "disk");
    sound.playFile(QStringLiteral("zil1.mp3"));
    QVERIFY(out.peakOfNextStretch() > kAudible);
}

void SdlSoundOutputTest::lostDeviceIsOpenedAgain() {
    FakeClock clock;
    RecordWriter writer(clock, m_work->file(QStringLiteral("kayit")), [](const QString&) {});
    const ProgramRecord record(writer);
    // Writing to /dev/full fails at the first buffer, which SDL reports as a lost device.
    qputenv("SDL_DISKAUDIOFILE", "/dev/full");
    SdlSoundOutput sound;
    sound.playFile(QStringLiteral("zil1.mp3"));
    QTest::qWait(300);

    const DiskOutput out(m_work->file(QStringLiteral("back.raw")));
    sound.playFile(QStringLiteral("zil1.mp3"));
    QVERIFY(out.peakOfNextStretch() > kAudible);

    // Each opening of the device is in the record, with the driver, rate and channels.
    writer.flush();
    QStringList recorded;
    for (const RecordEntry& entry : readRecordDay(writer.folder(), clock.now().date()))
        recorded.append(entry.kind + QLatin1Char('|') + entry.text);
    const QString opened = QStringLiteral("ses aygıtı|disk, 44100 Hz, 2 kanal");
    QCOMPARE(recorded, QStringList({opened, opened}));
}

void SdlSoundOutputTest::leavesTerminationSignalsAlone() {
    // Ctrl+C and a plain kill must still end the program once a sound has played.
    struct sigaction previous {};
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(SIGINT, &standard, &previous);
    const DiskOutput out(m_work->file(QStringLiteral("signals.raw")));
    {
        SdlSoundOutput sound;
        sound.playFile(QStringLiteral("zil1.mp3"));
        struct sigaction now {};
        sigaction(SIGINT, nullptr, &now);
        QVERIFY(now.sa_handler == SIG_DFL);
    }
    sigaction(SIGINT, &previous, nullptr);
}

QTEST_GUILESS_MAIN(SdlSoundOutputTest)
#include "tst_sdl_sound_output.moc"
