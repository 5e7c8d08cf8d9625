// Measures how punctually bells start on the real clock and the real event loop.
//
// For 30 seconds a bell is due at every second. Two bell timers run side by side in one event
// loop, sharing one sound output:
//   ours:  the program's Timer1, a single-shot timer re-armed 5 ms into every wall-clock second,
//          with the bell trigger that rings the seconds a late tick skipped and never a second
//          twice;
//   plain: a periodic 1000 ms QTimer started at an arbitrary moment, each tick ringing the bell
//          of the second it reads.
// Each ring does what a scheduled bell does: read the day's timetable file, take the sound
// name, start the sound. The lateness of a bell is the time from the start of its second until
// its sound has started. Afterwards it measures one PlayFile of a 30-second MP3.
//
// It makes its sounds with sox in a temporary folder. Without a sound card set
// SDL_AUDIODRIVER=dummy (the default here when it is not set).

#include "BellLateness.h"

#include "bells/BellTrigger.h"
#include "bells/SecondTimer.h"
#include "core/AppError.h"
#include "core/Clock.h"
#include "core/TextBuffer.h"
#include "sound/SdlSoundOutput.h"
#include "timetable/TimetableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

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

bool writeTimetable(const QString& path) {
    QFile file(path);
    const QByteArray line = "09:00:00 09:02:00 09:40:00 zil1.mp3 zil1.mp3 zil1.mp3\r\n";
    return file.open(QIODevice::WriteOnly) &&
           file.write("heading\r\n--------\r\n" + line.repeated(16)) > 0;
}

QDateTime wholeSecond(const QDateTime& moment) {
    return moment.addMSecs(-moment.time().msec());
}

QString ms(double value) {
    return QString::number(value, 'f', 2);
}

void print(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void printSide(const char* name, const BellLateness::Summary& s) {
    print(QStringLiteral("%1 lateness p50 %2 ms  p99 %3 ms  max %4 ms  missed %5  doubled %6  "
                         "(%7 sounds for %8 bells)")
              .arg(QString::fromLatin1(name), ms(s.p50Ms), ms(s.p99Ms), ms(s.maxMs))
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

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication app(argc, argv);

    QTemporaryDir folder;
    const QString bell = folder.filePath(QStringLiteral("zil1.mp3"));
    const QString longSound = folder.filePath(QStringLiteral("uzun.mp3"));
    const QString timetable = folder.filePath(QStringLiteral("pazartesi.txt"));
    if (!folder.isValid() || !makeTone(bell, 1) || !makeTone(longSound, 30) ||
        !writeTimetable(timetable)) {
        std::fprintf(stderr, "bell_timing: cannot make the sounds (sox with MP3 support?)\n");
        return 1;
    }
    QDir::setCurrent(folder.path());

    SdlSoundOutput sound;
    TextBuffer memo;
    const auto ring = [&](BellLateness& lateness, const QDateTime& second) {
        try {
            memo.clear();
            memo.loadFromFile(timetable);
            sound.playFile(soundNameField(memo.line(2), 0));
            lateness.record(second);
        } catch (const AppError& error) {
            std::fprintf(stderr, "bell_timing: %s\n", error.what());
        }
    };
    sound.playFile(QStringLiteral("zil1.mp3")); // the device is open before timing starts
    sound.stopPlayback();

    SystemClock clock;
    BellLateness ours;
    BellLateness plain;

    SecondTimer timer1(clock);
    BellTrigger trigger;
    QObject::connect(&timer1, &SecondTimer::timeout, [&] {
        for (const QDateTime& second : trigger.tick(clock.now(), clock.monotonicMs()).ring)
            ring(ours, second);
    });

    QTimer periodic;
    periodic.setInterval(1000);
    QObject::connect(&periodic, &QTimer::timeout,
                     [&] { ring(plain, wholeSecond(QDateTime::currentDateTime())); });

    // Both have ticked before the first bell of the window; the window closes a little after
    // its last bell so that late ticks still count.
    const QDateTime start = QDateTime::currentDateTime();
    const QDateTime firstBell = wholeSecond(start).addSecs(2);
    const int phaseMs = static_cast<int>(QRandomGenerator::global()->bounded(1000));
    timer1.setEnabled(true);
    QTimer::singleShot(phaseMs, &periodic, [&periodic] { periodic.start(); });
    QTimer::singleShot(static_cast<int>(start.msecsTo(firstBell.addSecs(kBells))) + 1500, &app,
                       &QCoreApplication::quit);
    print(QStringLiteral("bell_timing: %1 bells, one a second from %2; plain timer started %3 ms "
                         "after ours")
              .arg(kBells)
              .arg(firstBell.time().toString(QStringLiteral("HH:mm:ss")))
              .arg(phaseMs));
    QCoreApplication::exec();
    timer1.setEnabled(false);
    periodic.stop();
    sound.stopPlayback();

    const BellLateness::Summary o = ours.summary(firstBell, kBells);
    const BellLateness::Summary p = plain.summary(firstBell, kBells);
    const double ratio = o.p99Ms > 0 ? p.p99Ms / o.p99Ms : 0;
    const double playFileMs = medianPlayFileMs(sound, QStringLiteral("uzun.mp3"));

    printSide("ours  (Timer1, re-armed each second):", o);
    printSide("plain (periodic 1000 ms QTimer)     :", p);
    print(QStringLiteral("p99 ratio plain/ours: %1").arg(ms(ratio)));
    print(QStringLiteral("PlayFile of a 30-second MP3: median %1 ms over %2 runs")
              .arg(ms(playFileMs))
              .arg(kPlayFileRuns));
    print(QStringLiteral("bell_timing ours_p50_ms=%1 ours_p99_ms=%2 ours_max_ms=%3 ours_missed=%4 "
                         "ours_doubled=%5 plain_p50_ms=%6 plain_p99_ms=%7 plain_max_ms=%8 "
                         "plain_missed=%9 plain_doubled=%10 p99_ratio=%11 playfile_median_ms=%12")
              .arg(ms(o.p50Ms), ms(o.p99Ms), ms(o.maxMs))
              .arg(o.missed)
              .arg(o.doubled)
              .arg(ms(p.p50Ms), ms(p.p99Ms), ms(p.maxMs))
              .arg(p.missed)
              .arg(p.doubled)
              .arg(ms(ratio), ms(playFileMs)));
    return 0;
}
