// The real program, except that the single-instance warning is printed to standard output
// instead of waiting in a modal box, so that a test can start it as a second process, and that
// it prints "running" once its event loop runs, that is once the start got past the warning.
#include "app/Application.h"
#include "window/MessageBoxes.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {

void sayRunningOnceTheLoopRuns() {
    QTimer::singleShot(0, [] {
        std::printf("running\n");
        std::fflush(stdout);
    });
}
Q_COREAPP_STARTUP_FUNCTION(sayRunningOnceTheLoopRuns)

class PrintedMessageBoxes : public tavren::MessageBoxes {
public:
    void warning(const QString& caption, const QString& text) override {
        std::printf("%s|%s\n", caption.toUtf8().constData(), text.toUtf8().constData());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv) {
    PrintedMessageBoxes boxes;
    return tavren::runApplication(argc, argv, &boxes);
}
