// The real program, except that the single-instance warning is printed to standard output
// instead of waiting in a modal box, so that a test can start it as a second process.
#include "anasayfa/MessageBoxes.h"
#include "app/Application.h"

#include <cstdio>

namespace {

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
