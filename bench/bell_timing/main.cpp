// Measures how punctually the program's bells sound, on the real clock and the real event loop.
//
// Three runs of 30 bells, one due at every second, each rung by the program's own bell engine
// (its ringer: trigger, cells due, the sound name read from the day's file, the sound output):
//   ours:   the engine on its own thread with its own second timer, as the program runs it;
//   plain:  the same engine ticked by a plain periodic 1000 ms QTimer started at an arbitrary
//           moment, as a naive program would;
//   loaded: ours again, beside two busy processes (`yes > /dev/null`) that keep both cores busy.
// For each bell it measures two moments from the start of the bell's second: when the engine
// called PlayFile (call lateness), and when the first mixed buffer holding a sample of the bell's
// sound was handed to the audio device, seen by SDL_mixer's post-mix hook (sound lateness).
// Then it plays a 30-second MP3 for a few seconds, idle and loaded, and looks for gaps in the
// playback (see PlaybackGaps.h), and measures one PlayFile of that MP3.
//
// Usage: bell_timing [buffer frames] [gaps]
//   buffer frames: the mixer's buffer (default: the program's own, SdlSoundOutput::kBufferFrames)
//   gaps: only the gap check, idle and loaded, to choose the buffer size (a few seconds each).
// It makes its sounds with sox in a temporary folder. Without a sound card set
// SDL_AUDIODRIVER=dummy (the default here when it is not set) or disk (which writes to
// SDL_DISKAUDIOFILE, here /dev/null unless set).

#include "BellLateness.h"
#include "PlaybackGaps.h"
#include "SoundProbe.h"

#include "bells/BellEngine.h"
#include "bells/BellEngineThread.h"
#include "bells/ThreadUrgency.h"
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
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace tavren;

namespace {

constexpr int kBells = 30;
constexpr int kPlayFileRuns = 30;
constexpr int kGapCheckMs = 5000;
const QString kLongSound = QStringLiteral("uzun.mp3");

bool makeTone(const QString& path, double seconds) {
    const QStringList arguments = {QStringLiteral("-n"),    QStringLiteral("-r"),
                                   QStringLiteral("44100"), QStringLiteral("-c"),
                                   QStringLiteral("2"),     path,
                                   QStringLiteral("synth"), QString::number(seconds),
                                   QStringLiteral("sine"),  QStringLiteral("440")};
    return QProcess::execute(QStringLiteral("sox"), arguments) == 0 && QFile::exists(path);
}

// Every bell of a run has a sound of its own, a short tone that has ended long before the next
// bell, so that the probe knows each sound's bell and its start is never hidden by the one before.
bool makeSounds() {
    const QString tone = QStringLiteral("tone.mp3");
    if (!makeTone(tone, 0.3) || !makeTone(kLongSound, 30))
        return false;
    for (int bell = 0; bell < kBells; ++bell) {
        if (!QFile::copy(tone, SoundProbe::bellSoundName(bell)))
            return false;
    }
    return true;
}

// Every day's file names the bells' sounds: row r, column c holds the sound of bell 3r + c.
bool writeTimetables() {
    QByteArray periods;
    for (int row = 0; row < TimetableModel::kPeriods; ++row) {
        QByteArray line = "00:00:00 00:00:00 00:00:00";
        for (int column = 0; column < TimetableModel::kBells; ++column)
            line += ' ' + SoundProbe::bellSoundName((row * 3 + column) % kBells).toLatin1();
        periods += line + "\r\n";
    }
    QDir().mkpath(QStringLiteral("txtler"));
    for (const DayInfo& day : dayTable()) {
        QFile file(day.timetablePath);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write("heading\r\n--------\r\n" + periods) <= 0)
            return false;
    }
    return true;
}

QDateTime wholeSecond(const QDateTime& moment) {
    return moment.addMSecs(-moment.time().msec());
}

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

void runEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

enum class Run { Ours, Plain };

struct Side {
    BellLateness::Summary calls;
    BellLateness::Summary sounds;
    QString thread; // how urgently the system ran the engine's thread
};

Side runSide(Run run, SoundProbe& probe) {
    SystemClock clock;
    Week week;
    BellEngine engine(clock, probe, week);
    const QDateTime firstBell = wholeSecond(QDateTime::currentDateTime()).addSecs(2);
    probe.startRun(firstBell);
    scheduleBells(week, firstBell);

    QTimer periodic;
    std::unique_ptr<BellEngineThread> thread;
    QString urgency = QStringLiteral("main-loop");
    if (run == Run::Ours) {
        thread = std::make_unique<BellEngineThread>(engine);
        urgency = describe(thread->urgency());
    } else {
        periodic.setInterval(1000);
        QObject::connect(&periodic, &QTimer::timeout, &engine, &BellEngine::tick);
        const int phaseMs = static_cast<int>(QRandomGenerator::global()->bounded(1000));
        QTimer::singleShot(phaseMs, &periodic, [&periodic] { periodic.start(); });
    }
    runEventLoopFor(
        static_cast<int>(QDateTime::currentDateTime().msecsTo(firstBell.addSecs(kBells))) + 1500);
    thread.reset();
    periodic.stop();
    probe.stopPlayback();
    return {probe.calls().summary(firstBell, kBells), probe.sounds().summary(firstBell, kBells),
            urgency};
}

// Plays the long sound for a few seconds and looks for gaps in what was handed to the device.
PlaybackGaps checkGaps(SoundProbe& probe, double bufferMs) {
    probe.startBufferLog();
    probe.playFile(kLongSound);
    runEventLoopFor(kGapCheckMs);
    probe.stopPlayback();
    return findPlaybackGaps(probe.bufferLog(), bufferMs);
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

void printGaps(const QString& name, const PlaybackGaps& gaps) {
    print(QStringLiteral("%1 %2 buffers in %3 s, longest interval %4 ms, %5 late (more than two "
                         "buffers apart), %6 silent inside the sound")
              .arg(name)
              .arg(gaps.buffers)
              .arg(kGapCheckMs / 1000)
              .arg(ms(gaps.longestIntervalMs))
              .arg(gaps.lateBuffers)
              .arg(gaps.silentBuffers));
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
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

private:
    std::array<QProcess, 2> m_processes;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    if (qEnvironmentVariableIsEmpty("SDL_DISKAUDIOFILE"))
        qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    QCoreApplication app(argc, argv);
    const int bufferFrames = argc > 1 ? std::atoi(argv[1]) : SdlSoundOutput::kBufferFrames;
    const double bufferMs = bufferFrames * 1000.0 / 44100;
    const bool gapsOnly = argc > 2 && qstrcmp(argv[2], "gaps") == 0;

    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()) || !makeSounds() ||
        !writeTimetables()) {
        std::fprintf(stderr, "bell_timing: cannot make the sounds (sox with MP3 support?)\n");
        return 1;
    }

    SdlSoundOutput sound(bufferFrames);
    sound.playFile(kLongSound); // the device is open before timing starts
    sound.stopPlayback();
    SoundProbe probe(sound);
    print(QStringLiteral("bell_timing: %1 bells a run, one a second; SDL driver %2, buffer %3 "
                         "frames (%4 ms)")
              .arg(kBells)
              .arg(qEnvironmentVariable("SDL_AUDIODRIVER"))
              .arg(bufferFrames)
              .arg(ms(bufferMs)));

    if (gapsOnly) {
        const PlaybackGaps idle = checkGaps(probe, bufferMs);
        const Load load;
        const PlaybackGaps busy = checkGaps(probe, bufferMs);
        printGaps(QStringLiteral("playback idle  :"), idle);
        printGaps(QStringLiteral("playback loaded:"), busy);
        print(QStringLiteral("bell_timing_gaps buffer_frames=%1 gaps=%2 loaded_gaps=%3 "
                             "longest_interval_ms=%4 loaded_longest_interval_ms=%5")
                  .arg(bufferFrames)
                  .arg(idle.lateBuffers + idle.silentBuffers)
                  .arg(busy.lateBuffers + busy.silentBuffers)
                  .arg(ms(idle.longestIntervalMs), ms(busy.longestIntervalMs)));
        return 0;
    }

    const Side ours = runSide(Run::Ours, probe);
    const Side plain = runSide(Run::Plain, probe);
    const PlaybackGaps gaps = checkGaps(probe, bufferMs);
    Side loaded;
    PlaybackGaps loadedGaps;
    {
        const Load load;
        loaded = runSide(Run::Ours, probe);
        loadedGaps = checkGaps(probe, bufferMs);
    }
    const double ratio = ours.calls.p99Ms > 0 ? plain.calls.p99Ms / ours.calls.p99Ms : 0;
    const double playFileMs = medianPlayFileMs(sound, kLongSound);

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
    print(QStringLiteral("engine thread: %1 (loaded run: %2)").arg(ours.thread, loaded.thread));
    printGaps(QStringLiteral("playback idle  :"), gaps);
    printGaps(QStringLiteral("playback loaded:"), loadedGaps);
    print(QStringLiteral("call p99 ratio plain/ours: %1").arg(ms(ratio)));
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
          QStringLiteral(" sound_p50_ms=%1 sound_p99_ms=%2 sound_max_ms=%3 sound_missed=%4 "
                         "sound_doubled=%5 loaded_p99_ms=%6 loaded_max_ms=%7 loaded_missed=%8 "
                         "loaded_doubled=%9 loaded_sound_p99_ms=%10 buffer_frames=%11 "
                         "gaps=%12 loaded_gaps=%13 thread=%14")
              .arg(ms(ours.sounds.p50Ms), ms(ours.sounds.p99Ms), ms(ours.sounds.maxMs))
              .arg(ours.sounds.missed)
              .arg(ours.sounds.doubled)
              .arg(ms(loaded.calls.p99Ms), ms(loaded.calls.maxMs))
              .arg(loaded.calls.missed)
              .arg(loaded.calls.doubled)
              .arg(ms(loaded.sounds.p99Ms))
              .arg(bufferFrames)
              .arg(gaps.lateBuffers + gaps.silentBuffers)
              .arg(loadedGaps.lateBuffers + loadedGaps.silentBuffers)
              .arg(ours.thread));
    return 0;
}
