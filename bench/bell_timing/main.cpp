// Measures how punctually the program's bells sound, on the real clock and the real event loop.
//
// Three runs of 30 bells, one due at every second, each rung by the program's own bell engine
// (its ringer: trigger, cells due, the sound name read from the day's file, the sound output):
//   ours:   the engine on its own thread with its own second timer, as the program runs it;
//   plain:  the same engine ticked by a plain periodic 1000 ms QTimer started at an arbitrary
//           moment, as a naive program would;
//   loaded: ours again, beside two busy processes (`yes > /dev/null`) that keep both cores busy.
// For each bell it measures two moments from the start of the bell's second: when the engine
// called PlayFile (call lateness), and when the first mixed buffer holding the new sound was
// handed to the audio device, seen by SDL_mixer's post-mix hook (sound lateness). Afterwards it
// measures one PlayFile of a 30-second MP3.
//
// Usage: bell_timing [buffer frames]   (default: the program's own, SdlSoundOutput::kBufferFrames)
// It makes its sounds with sox in a temporary folder. Without a sound card set
// SDL_AUDIODRIVER=dummy (the default here when it is not set) or disk.

#include "BellLateness.h"

#include "bells/BellEngine.h"
#include "bells/BellEngineThread.h"
#include "bells/Week.h"
#include "core/Clock.h"
#include "core/TimeText.h"
#include "sound/SdlSoundOutput.h"
#include "timetable/DayTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

using namespace tavren;

namespace {

constexpr int kBells = 30;
constexpr int kPlayFileRuns = 30;

bool makeTone(const QString& path, int seconds) {
    const QStringList arguments = {QStringLiteral("-n"),    QStringLiteral("-r"),
                                   QStringLiteral("44100"), QStringLiteral("-c"),
                                   QStringLiteral("2"),     path,
                                   QStringLiteral("synth"), QString::number(seconds),
                                   QStringLiteral("sine"),  QStringLiteral("440")};
    return QProcess::execute(QStringLiteral("sox"), arguments) == 0 && QFile::exists(path);
}

// Every day's file names zil1.mp3 for all of its bells, so any cell rings the test tone.
bool writeTimetables() {
    QDir().mkpath(QStringLiteral("txtler"));
    const QByteArray line = "00:00:00 00:00:00 00:00:00 zil1.mp3 zil1.mp3 zil1.mp3\r\n";
    for (const DayInfo& day : dayTable()) {
        QFile file(day.timetablePath);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write("heading\r\n--------\r\n" + line.repeated(16)) <= 0)
            return false;
    }
    return true;
}

QDateTime wholeSecond(const QDateTime& moment) {
    return moment.addMSecs(-moment.time().msec());
}

// The sound output the engine plays through: the program's SDL output, with the moment of
// each PlayFile and of the first buffer of its sound handed to the device.
class ProbeSoundOutput : public SoundOutput {
public:
    explicit ProbeSoundOutput(SdlSoundOutput& sound)
        : m_sound(sound) {}

    void playFile(const QString& name) override {
        const double called = BellLateness::nowMs();
        const QDateTime second =
            wholeSecond(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(called)));
        m_sound.playFile(name);
        Mix_SetPostMix(&ProbeSoundOutput::postMix, this);
        calls.record(second, called);
        // From here on every mixed buffer holds the new sound.
        m_pendingSecondMs.store(second.toMSecsSinceEpoch());
    }
    void stopPlayback() override { m_sound.stopPlayback(); }

    void reset() {
        m_pendingSecondMs.store(-1);
        calls = {};
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_sounds = {};
    }
    BellLateness sounds() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_sounds;
    }

    BellLateness calls; // written on the engine's thread, read once it has stopped

private:
    static void postMix(void* self, Uint8* stream, int length) {
        static_cast<ProbeSoundOutput*>(self)->mixed(stream, length);
    }
    void mixed(const Uint8* stream, int length) {
        const qint64 pending = m_pendingSecondMs.load();
        if (pending < 0 || std::all_of(stream, stream + length, [](Uint8 b) { return b == 0; }))
            return;
        m_pendingSecondMs.store(-1);
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_sounds.record(QDateTime::fromMSecsSinceEpoch(pending), BellLateness::nowMs());
    }

    SdlSoundOutput& m_sound;
    std::atomic<qint64> m_pendingSecondMs{-1};
    std::mutex m_mutex;
    BellLateness m_sounds;
};

// Today's bells at the 30 seconds from `first` on.
void scheduleBells(Week& week, const QDateTime& first) {
    TimetableModel::Rows rows(
        TimetableModel::kPeriods,
        {QStringLiteral("00:00:00"), QStringLiteral("00:00:00"), QStringLiteral("00:00:00")});
    for (int bell = 0; bell < kBells; ++bell) {
        rows[static_cast<std::size_t>(bell / 3)][static_cast<std::size_t>(bell % 3)] =
            timeText(first.addSecs(bell).time());
    }
    week.day(dayForDate(first.date())).setAllRows(rows);
}

enum class Run { Ours, Plain };

struct Side {
    BellLateness::Summary calls;
    BellLateness::Summary sounds;
};

Side runSide(Run run, ProbeSoundOutput& probe) {
    probe.reset();
    SystemClock clock;
    Week week;
    BellEngine engine(clock, probe, week);
    const QDateTime firstBell = wholeSecond(QDateTime::currentDateTime()).addSecs(2);
    scheduleBells(week, firstBell);

    QEventLoop loop;
    QTimer periodic;
    std::unique_ptr<BellEngineThread> thread;
    if (run == Run::Ours) {
        thread = std::make_unique<BellEngineThread>(engine);
    } else {
        periodic.setInterval(1000);
        QObject::connect(&periodic, &QTimer::timeout, &engine, &BellEngine::tick);
        const int phaseMs = static_cast<int>(QRandomGenerator::global()->bounded(1000));
        QTimer::singleShot(phaseMs, &periodic, [&periodic] { periodic.start(); });
    }
    QTimer::singleShot(
        static_cast<int>(QDateTime::currentDateTime().msecsTo(firstBell.addSecs(kBells))) + 1500,
        &loop, &QEventLoop::quit);
    loop.exec();
    thread.reset();
    periodic.stop();
    probe.stopPlayback();
    return {probe.calls.summary(firstBell, kBells), probe.sounds().summary(firstBell, kBells)};
}

QString ms(double value) {
    return QString::number(value, 'f', 2);
}

void print(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void printSummary(const QString& name, const BellLateness::Summary& s) {
    print(QStringLiteral("%1 p50 %2 ms  p99 %3 ms  max %4 ms  missed %5  doubled %6  "
                         "(%7 for %8 bells)")
              .arg(name, ms(s.p50Ms), ms(s.p99Ms), ms(s.maxMs))
              .arg(s.missed)
              .arg(s.doubled)
              .arg(s.started)
              .arg(kBells));
}

double medianPlayFileMs(SoundOutput& sound, const QString& name) {
    std::vector<double> runs;
    for (int i = 0; i < kPlayFileRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        sound.playFile(name);
        runs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    sound.stopPlayback();
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Two processes that keep both cores busy while they live.
class Load {
public:
    Load() {
        for (QProcess& process : m_processes) {
            process.setStandardOutputFile(QProcess::nullDevice());
            process.start(QStringLiteral("yes"), QStringList());
        }
    }
    ~Load() {
        for (QProcess& process : m_processes) {
            process.kill();
            process.waitForFinished();
        }
    }

private:
    std::array<QProcess, 2> m_processes;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication app(argc, argv);
    const int bufferFrames = argc > 1 ? std::atoi(argv[1]) : SdlSoundOutput::kBufferFrames;

    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()) ||
        !makeTone(QStringLiteral("zil1.mp3"), 1) || !makeTone(QStringLiteral("uzun.mp3"), 30) ||
        !writeTimetables()) {
        std::fprintf(stderr, "bell_timing: cannot make the sounds (sox with MP3 support?)\n");
        return 1;
    }

    SdlSoundOutput sound(bufferFrames);
    ProbeSoundOutput probe(sound);
    sound.playFile(QStringLiteral("zil1.mp3")); // the device is open before timing starts
    sound.stopPlayback();
    print(QStringLiteral("bell_timing: %1 bells a run, one a second; SDL driver %2, buffer %3 "
                         "frames (%4 ms)")
              .arg(kBells)
              .arg(qEnvironmentVariable("SDL_AUDIODRIVER"))
              .arg(bufferFrames)
              .arg(ms(bufferFrames * 1000.0 / 44100)));

    const Side ours = runSide(Run::Ours, probe);
    const Side plain = runSide(Run::Plain, probe);
    Side loaded;
    {
        const Load load;
        loaded = runSide(Run::Ours, probe);
    }
    const double ratio = ours.calls.p99Ms > 0 ? plain.calls.p99Ms / ours.calls.p99Ms : 0;
    const double playFileMs = medianPlayFileMs(sound, QStringLiteral("uzun.mp3"));

    printSummary(QStringLiteral("ours   call  (engine thread, re-armed each second):"), ours.calls);
    printSummary(QStringLiteral("ours   sound                                      :"),
                 ours.sounds);
    printSummary(QStringLiteral("plain  call  (periodic 1000 ms QTimer)            :"),
                 plain.calls);
    printSummary(QStringLiteral("plain  sound                                      :"),
                 plain.sounds);
    printSummary(QStringLiteral("loaded call  (ours, both cores busy)              :"),
                 loaded.calls);
    printSummary(QStringLiteral("loaded sound                                      :"),
                 loaded.sounds);
    print(QStringLiteral("p99 ratio plain/ours: %1").arg(ms(ratio)));
    print(QStringLiteral("PlayFile of a 30-second MP3: median %1 ms over %2 runs")
              .arg(ms(playFileMs))
              .arg(kPlayFileRuns));
    print(QStringLiteral("bell_timing ours_p50_ms=%1 ours_p99_ms=%2 ours_max_ms=%3 ours_missed=%4 "
                         "ours_doubled=%5 plain_p50_ms=%6 plain_p99_ms=%7 plain_max_ms=%8 "
                         "plain_missed=%9 plain_doubled=%10 p99_ratio=%11 playfile_median_ms=%12")
              .arg(ms(ours.calls.p50Ms), ms(ours.calls.p99Ms), ms(ours.calls.maxMs))
              .arg(ours.calls.missed)
              .arg(ours.calls.doubled)
              .arg(ms(plain.calls.p50Ms), ms(plain.calls.p99Ms), ms(plain.calls.maxMs))
              .arg(plain.calls.missed)
              .arg(plain.calls.doubled)
              .arg(ms(ratio), ms(playFileMs)) +
          QStringLiteral(" sound_p50_ms=%1 sound_p99_ms=%2 sound_max_ms=%3 loaded_p99_ms=%4 "
                         "loaded_missed=%5 loaded_doubled=%6 buffer_frames=%7")
              .arg(ms(ours.sounds.p50Ms), ms(ours.sounds.p99Ms), ms(ours.sounds.maxMs),
                   ms(loaded.calls.p99Ms))
              .arg(loaded.calls.missed)
              .arg(loaded.calls.doubled)
              .arg(bufferFrames));
    return 0;
}
