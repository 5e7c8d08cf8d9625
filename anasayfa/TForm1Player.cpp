/*
 * Stops whatever sound the bell engine is playing when its button is clicked.
 */
#include "anasayfa/TForm1.h"

#include "bells/BellEngine.h"

namespace tavren {

void TForm1::BitBtn6Click() {
    toEngine([](BellEngine& engine) { engine.stopSound(); });
}

} // namespace tavren
