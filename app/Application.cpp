#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/EndOnSignal.h"
#include "app/HeadlessRun.h"
#include "app/LockFileInstanceGuard.h"
#include "app/QtTranslations.h"
#include "app/RunRecord.h"
#include "app/SchoolClaim.h"
#include "core/Clock.h"
#include "core/ErrorGuard.h"
#include "core/InstanceGuard.h"
#include "core/Logging.h"
#include "core/RecordFiles.h"
#include "school/School.h"
#include "sound/SdlSoundOutput.h"
#include "window/DialogErrorReporter.h"
#include "window/MainWindow.h"
#include "window/MessageBoxes.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <unistd.h>

namespace tavren {

namespace {

// The arguments in the bytes the system gave them: a folder's name need not be UTF-8.
QList<QByteArray> argumentsOf(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

// Help, version and command-line errors need no display: they are answered with a core
// application only, after Qt's texts were loaded in Turkish.
int answerWithoutWindow(int argc, char** argv, const QList<QByteArray>& arguments) {
    QCoreApplication app(argc, argv);
    installTurkishQtTranslations(app);
    const CommandLine line = parseCommandLine(arguments);
    const bool failed = line.action == CommandLine::Action::Fail;
    const QByteArray text = line.text.toLocal8Bit();
    std::fputs(text.constData(), failed ? stderr : stdout);
    if (failed && !text.endsWith('\n'))
        std::fputc('\n', stderr);
    return failed ? kCommandLineFailure : 0;
}

// The school with its window, until the window is closed or a signal ends the run.
int runWithWindow(int argc, char** argv, MessageBoxes* messages, InstanceGuard& instances) {
    QApplication app(argc, argv);
    installTurkishQtTranslations(app);
    const EndOnSignal endOnSignal;
    // The window may be hidden in the notification area while a dialog closes; only closing
    // the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    SystemClock clock;
    SdlSoundOutput sound;
    DialogErrorReporter errors;
    DialogMessageBoxes dialogs;
    ErrorGuard guard(errors);
    // The record of the run lives from before the bells start until after they stop.
    RunRecord record(clock, recordFolder(), guard);
    const ProgramClaim claim(instances);
    if (claim.givesWay()) {
        (messages ? *messages : dialogs)
            .warning(QStringLiteral("Warning"),
                     QStringLiteral("Bu program çalışıyor durumda gözüküyor! "));
        record.end(ProgramClaim::givingWayReason());
        return 0;
    }
    {
        // The bells ring on a thread of their own from start-up on, and stop before the window
        // and the sound output go.
        School school(clock, sound, guard);
        MainWindow form(WindowServices{clock, school, guard});
        errors.setParent(&form);
        guard.run([&form] { form.startUp(); });

        if (const QScreen* screen = form.screen()) {
            QRect frame = form.frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            form.move(frame.topLeft());
        }
        form.show();
        if (!endOnSignal.received())
            QApplication::exec();
        school.stopBells();
        errors.setParent(nullptr);
    }
    record.end();
    return 0;
}

} // namespace

int runApplication(int argc, char** argv, MessageBoxes* messages, InstanceGuard* instances) {
    useDatedMessagePattern();
    const QList<QByteArray> arguments = argumentsOf(argc, argv);
    const CommandLine line = parseCommandLine(arguments);
    if (line.action != CommandLine::Action::Run)
        return answerWithoutWindow(argc, argv, arguments);
    // The school folder becomes the working folder of the run, as if the program had been
    // started there: every file the program uses is addressed relative to it. It is entered by
    // the bytes it was given, which name it whatever their encoding.
    if (!line.schoolPath.isEmpty() && ::chdir(line.schoolPath.constData()) != 0) {
        std::fprintf(stderr, "Tavren: Okul klasörüne girilemedi: \"%s\"\n",
                     line.schoolDir.toLocal8Bit().constData());
        return kCommandLineFailure;
    }

    // The mark of the school folder entered above, seen by every user of the computer.
    LockFileInstanceGuard schoolMark;
    InstanceGuard& mark = instances ? *instances : schoolMark;
    if (line.withoutWindow)
        return runWithoutWindow(argc, argv, mark);
    return runWithWindow(argc, argv, messages, mark);
}

} // namespace tavren
