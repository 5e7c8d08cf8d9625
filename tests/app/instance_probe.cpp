// The real program, except that the single-instance warning is printed to standard output
// instead of waiting in a modal box, so that a test can start it as a second process, and that
// it prints "running" once its event loop runs, that is once the start got past the warning.
// With TAVREN_PROBE_MARKS set, the school folder's mark is kept in that folder instead of the
// one every user of the computer sees (a test that makes that folder unwritable says so).
#include "app/Application.h"
#include "app/LockFileInstanceGuard.h"
#include "window/MessageBoxes.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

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
    std::unique_ptr<tavren::LockFileInstanceGuard> marks;
    if (const char* folder = std::getenv("TAVREN_PROBE_MARKS"))
        marks = std::make_unique<tavren::LockFileInstanceGuard>(QString::fromLocal8Bit(folder));
    return tavren::runApplication(argc, argv, &boxes, marks.get());
}
