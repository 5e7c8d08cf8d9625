#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/EndOnSignal.h"
#include "app/LockFileInstanceGuard.h"
#include "app/QtTranslations.h"
#include "app/RunRecord.h"
#include "core/Clock.h"
#include "core/ErrorGuard.h"
#include "core/Logging.h"
#include "core/RecordFiles.h"
#include "school/School.h"
#include "sound/SdlSoundOutput.h"
#include "window/DialogErrorReporter.h"
#include "window/MainWindow.h"
#include "window/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tavren {

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Help, version and command-line errors need no display: they are answered with a core
// application only, after Qt's texts were loaded in Turkish.
int answerWithoutWindow(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    installTurkishQtTranslations(app);
    const CommandLine line = parseCommandLine(QCoreApplication::arguments());
    const bool failed = line.action == CommandLine::Action::Fail;
    const QByteArray text = line.text.toLocal8Bit();
    std::fputs(text.constData(), failed ? stderr : stdout);
    if (failed && !text.endsWith('\n'))
        std::fputc('\n', stderr);
    return failed ? kCommandLineFailure : 0;
}

} // namespace

int runApplication(int argc, char** argv, MessageBoxes* messages) {
    useDatedMessagePattern();
    const CommandLine line = parseCommandLine(argumentsOf(argc, argv));
    if (line.action != CommandLine::Action::Run)
        return answerWithoutWindow(argc, argv);
    // The school folder becomes the working folder of the run, as if the program had been
    // started there: every file the program uses is addressed relative to it.
    if (!line.schoolDir.isEmpty() && !QDir::setCurrent(line.schoolDir)) {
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
    LockFileInstanceGuard instances;
    ErrorGuard guard(errors);
    // The record of the run lives from before the bells start until after they stop. The window
    // ends the process early only when a second instance gives way to the one running.
    std::unique_ptr<RunRecord> record;
    // The bells ring on a thread of their own from start-up on, and stop before the window and
    // the sound output go.
    School school(clock, sound, guard);
    WindowServices services{clock,
                            school,
                            guard,
                            messages ? *messages : dialogs,
                            instances,
                            QCoreApplication::applicationFilePath(),
                            [&record](int status) {
                                if (record)
                                    record->end(QStringLiteral("Tavren zaten çalışıyor"));
                                std::exit(status);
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
    school.stopBells();
    record.reset();
    return 0;
}

} // namespace tavren
