#include "anasayfa/TForm1.h"

#include "sound/SoundOutput.h"

namespace tavren {

void TForm1::PlayFile(const QString& name) {
    m_services.sound.playFile(name);
}

void TForm1::StopPlayback() {
    m_services.sound.stopPlayback();
}

void TForm1::BitBtn6Click() {
    StopPlayback();
}

} // namespace tavren
