// Feeds the real window, on the real event loop, one hostile file at a time, and prints how
// long the event loop stalled: the window's clock and its bells wait for as long as it does.
//
// For each fixture a school folder is made from the sample school, with a timetable for today
// whose bells, playing "mars.mp3", fall every five seconds from three seconds after the start,
// and with the fixture's file in place of a normal one. The window starts as the program does
// (the daily text of today, the timetables, the announcements, the colour files), is shown and
// activated (the colours put on), pages to the next day's text 5.5 s after the start, and runs
// for 14 s. Each error box is closed after a second, as if someone answered it. Figures per
// fixture:
//   stall at start   the longest stall of the event loop from the start-up (after the window
//                    was built) until the paging: loading, first showing and painting
//   stall at paging  the longest stall after it
//   bells            the bells started of those due, and how late the latest was
// The last line is `file_stress worst_ms=<ms> fixture=<name>` for the worst fixture. Each fixture
// runs in a process of its own; one whose event loop is still stalled after three minutes is
// stopped and counted as stalled for that long.
//
//   build/bench/file_stress/file_stress [fixture...]
//
// Without a display it runs offscreen, without a sound card on SDL's dummy driver.

#include "LoopStallProbe.h"
#include "StressFixtures.h"
#include "TimedSoundOutput.h"

#include "core/Clock.h"
#include "core/ErrorGuard.h"
#include "core/ErrorReporter.h"
#include "school/School.h"
#include "sound/SdlSoundOutput.h"
#include "window/DialogErrorReporter.h"
#include "window/MainWindow.h"
#include "window/UpDown.h"

#include <QApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <memory>

using namespace tavren;

namespace {

constexpr int kBellIntervalS = 5;
constexpr int kFirstBellS = 3;
constexpr int kPagingMs = 5500;
constexpr int kRunMs = 14000;
constexpr int kBoxOpenMs = 1000;
constexpr int kFixtureLimitMs = 180000;

struct Figures {
    double stallAtStartMs = 0;
    double stallAtPagingMs = 0;
    int bellsDue = 0;
    int bellsStarted = 0;
    double latestBellMs = 0;
    bool freedByWatchdog = false;

    double worstMs() const { return std::max({stallAtStartMs, stallAtPagingMs, latestBellMs}); }
};

void print(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

QString ms(double value) {
    return QString::number(value, 'f', 1);
}

bool copySampleSchool(const QDir& school) {
    const QDir source(QStringLiteral(TAVREN_SOURCE_DIR "/sample-school"));
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = school.filePath(source.relativeFilePath(from));
        if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to))
            return false;
        QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

// Answers each error box a second after it opened.
void answerBoxesAfterASecond(QTimer& closer) {
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout,
                     [open = QElapsedTimer(), box = (QWidget*)nullptr]() mutable {
                         QWidget* now = QApplication::activeModalWidget();
                         if (now != box) {
                             box = now;
                             open.start();
                         }
                         if (box != nullptr && open.elapsed() >= kBoxOpenMs) {
                             box->close();
                             box = nullptr;
                         }
                     });
    closer.start();
}

Figures run(const StressFixture& fixture) {
    QTemporaryDir folder;
    const QDir school(folder.path());
    const int today = QDate::currentDate().day();
    const int pagedDay = today % 31 + 1;
    if (!folder.isValid() || !copySampleSchool(school)) {
        std::fprintf(stderr, "file_stress: cannot make the school folder\n");
        std::exit(1);
    }
    const QStringList pipes = fixture.write(school, today, pagedDay);
    const QDateTime start = QDateTime::currentDateTime();
    const QDateTime firstBell = start.addMSecs(-start.time().msec()).addSecs(kFirstBellS);
    if (!writeBellEveryFiveSeconds(school, firstBell)) {
        std::fprintf(stderr, "file_stress: cannot write the timetable\n");
        std::exit(1);
    }
    if (fixture.afterTimetable)
        fixture.afterTimetable(school);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(school.path());

    Figures figures;
    {
        SystemClock clock;
        SdlSoundOutput speakers;
        TimedSoundOutput sound(speakers);
        DialogErrorReporter errors;
        QTimer closer;
        answerBoxesAfterASecond(closer);
        ErrorGuard guard(errors);
        // The bells ring on the engine's own thread, as in the program.
        School bells(clock, sound, guard);
        MainWindow form(WindowServices{clock, bells, guard});
        errors.setParent(&form);
        // From the start-up on, which loads today's daily text, the timetables, the
        // announcements and the colour files.
        LoopStallProbe probe(pipes);
        form.guard().run([&form] { form.startUp(); });
        form.show();
        form.activateWindow();

        QTimer::singleShot(static_cast<int>(std::max<qint64>(
                               0, kPagingMs - start.msecsTo(QDateTime::currentDateTime()))),
                           &form, [&] {
                               figures.stallAtStartMs = probe.takeWorstMs();
                               auto* pager =
                                   form.findChild<UpDown*>(QStringLiteral("dailyTextPager"));
                               pager->setPosition(pagedDay - 1);
                               pager->rightArrow()->click();
                           });
        QTimer::singleShot(static_cast<int>(std::max<qint64>(
                               0, kRunMs - start.msecsTo(QDateTime::currentDateTime()))),
                           qApp, &QCoreApplication::quit);
        QApplication::exec();
        figures.stallAtPagingMs = probe.takeWorstMs();
        bells.stopBells();
        figures.freedByWatchdog = probe.freedByWatchdog();

        const QDateTime end = QDateTime::currentDateTime();
        for (QDateTime due = firstBell; due < start.addMSecs(kRunMs);
             due = due.addSecs(kBellIntervalS)) {
            const int index = figures.bellsDue++;
            const bool started = index < sound.starts.size();
            if (started)
                ++figures.bellsStarted;
            const QDateTime at = started ? sound.starts.at(index) : end;
            figures.latestBellMs =
                std::max(figures.latestBellMs, static_cast<double>(due.msecsTo(at)));
        }
        speakers.stopPlayback();
    }
    QDir::setCurrent(previous);
    return figures;
}

// Runs one fixture in this process and prints its line, then its worst figure alone.
int runOne(const QString& name) {
    for (const StressFixture& fixture : stressFixtures()) {
        if (name != QLatin1String(fixture.name))
            continue;
        const Figures f = run(fixture);
        print(QStringLiteral("%1: stall at start %2 ms, stall at paging %3 ms; bells %4/%5 "
                             "started, latest %6 ms late%7")
                  .arg(name, ms(f.stallAtStartMs), ms(f.stallAtPagingMs))
                  .arg(f.bellsStarted)
                  .arg(f.bellsDue)
                  .arg(ms(f.latestBellMs), f.freedByWatchdog
                                               ? QStringLiteral(" (waited on a pipe for good: the "
                                                                "harness freed it after 10 s)")
                                               : QString()));
        print(ms(f.worstMs()));
        return 0;
    }
    std::fprintf(stderr, "file_stress: no fixture %s\n", qPrintable(name));
    return 1;
}

// Runs each fixture in a process of its own, so that one that never lets go is stopped after
// kFixtureLimitMs and the others still run.
int runAll(const QStringList& wanted) {
    double worst = -1;
    QString worstName;
    for (const StressFixture& fixture : stressFixtures()) {
        const QString name = QString::fromLatin1(fixture.name);
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), name});
        double fixtureWorst = kFixtureLimitMs;
        if (child.waitForFinished(kFixtureLimitMs) && child.exitCode() == 0) {
            QStringList lines = QString::fromUtf8(child.readAllStandardOutput())
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            fixtureWorst = lines.isEmpty() ? kFixtureLimitMs : lines.takeLast().toDouble();
            for (const QString& line : lines)
                print(line);
        } else {
            child.kill();
            child.waitForFinished();
            print(QStringLiteral("%1: the event loop was still stalled after %2 s; stopped")
                      .arg(name)
                      .arg(kFixtureLimitMs / 1000));
        }
        if (fixtureWorst > worst) {
            worst = fixtureWorst;
            worstName = name;
        }
    }
    if (worstName.isEmpty()) {
        std::fprintf(stderr, "file_stress: no such fixture\n");
        return 1;
    }
    print(QStringLiteral("file_stress worst_ms=%1 fixture=%2").arg(ms(worst), worstName));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool one = argc == 3 && qstrcmp(argv[1], "--one") == 0;
    if (!one) {
        QCoreApplication app(argc, argv);
        return runAll(QCoreApplication::arguments().mid(1));
    }
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return runOne(QString::fromLocal8Bit(argv[2]));
}
