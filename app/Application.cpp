#include "app/Application.h"

#include "app/LockFileInstanceGuard.h"
#include "bells/BellEngine.h"
#include "bells/BellEngineThread.h"
#include "bells/Week.h"
#include "core/Clock.h"
#include "sound/SdlSoundOutput.h"
#include "window/DialogErrorReporter.h"
#include "window/MainWindow.h"
#include "window/MessageBoxes.h"

#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <memory>

namespace tavren {

int runApplication(int argc, char** argv, MessageBoxes* messages) {
    QApplication app(argc, argv);
    // The window may be hidden in the notification area while a dialog closes; only closing
    // the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    SystemClock clock;
    SdlSoundOutput sound;
    DialogErrorReporter errors;
    DialogMessageBoxes dialogs;
    LockFileInstanceGuard instances;
    Week week;
    BellEngine engine(clock, sound, week);
    // The engine rings on a thread of its own from start-up on, and stops before the window and
    // the sound output go.
    std::unique_ptr<BellEngineThread> bells;
    WindowServices services{clock,
                            week,
                            engine,
                            errors,
                            messages ? *messages : dialogs,
                            instances,
                            QCoreApplication::applicationFilePath(),
                            [](int status) { std::exit(status); },
                            [&] {
                                bells = std::make_unique<BellEngineThread>(engine);
                            }};

    MainWindow form(services);
    errors.setParent(&form);
    form.guard().run([&form] { form.startUp(); });

    if (const QScreen* screen = form.screen()) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show();
    QApplication::exec();
    bells.reset();
    return 0;
}

} // namespace tavren
