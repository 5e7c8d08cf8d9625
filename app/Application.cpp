#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/EndOnSignal.h"
#include "app/LockFileInstanceGuard.h"
#include "app/QtTranslations.h"
#include "app/RunRecord.h"
#include "bells/BellEngine.h"
#include "bells/BellEngineThread.h"
#include "bells/Week.h"
#include "core/Clock.h"
#include "core/Logging.h"
#include "core/RecordFiles.h"
#include "sound/SdlSoundOutput.h"
#include "window/DialogErrorReporter.h"
#include "window/MainWindow.h"
#include "window/MessageBoxes.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <memory>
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
    // The mark of the school folder entered above, seen by every user of the computer.
    LockFileInstanceGuard schoolMark;
    Week week;
    BellEngine engine(clock, sound, week);
    // The engine rings on a thread of its own from start-up on, and stops before the window and
    // the sound output go.
    std::unique_ptr<BellEngineThread> bells;
    // The record of the run lives from before the bells start until after they stop. The window
    // ends the process early only when a second instance gives way to the one running.
    std::unique_ptr<RunRecord> record;
    WindowServices services{clock,
                            week,
                            engine,
                            errors,
                            messages ? *messages : dialogs,
                            instances ? *instances : schoolMark,
                            QCoreApplication::applicationFilePath(),
                            [&record](int status) {
                                if (record)
                                    record->end(QStringLiteral("Tavren zaten çalışıyor"));
                                std::exit(status);
                            },
                            [&] {
                                bells = std::make_unique<BellEngineThread>(engine);
                            }};

    MainWindow form(services);
    errors.setParent(&form);
    // A record that cannot be written is shown as any other failure, once; the bells go on.
    record = std::make_unique<RunRecord>(clock, recordFolder(), [&form](const QString& message) {
        QMetaObject::invokeMethod(&form, [&form, message] { form.guard().report(message); });
    });
    form.guard().run([&form] { form.startUp(); });

    if (const QScreen* screen = form.screen()) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show();
    if (!endOnSignal.received())
        QApplication::exec();
    bells.reset();
    record.reset();
    return 0;
}

} // namespace tavren
