#include "window/MainWindow.h"

#include "bells/BellEngine.h"

namespace tavren {

void MainWindow::stopSound() {
    toEngine([](BellEngine& engine) { engine.stopByHand(); });
}

} // namespace tavren
