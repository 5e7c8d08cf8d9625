#pragma once

#include "sound/SoundOutput.h"

struct _Mix_Music;

namespace tavren {

// The sound output on SDL2_mixer: one music stream, opened synchronously and played without
// waiting. The audio device is opened when first needed.
class SdlSoundOutput : public SoundOutput {
public:
    SdlSoundOutput() = default;
    ~SdlSoundOutput() override;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    void playFile(const QString& name) override;
    void stopPlayback() override;

private:
    void openDevice();

    _Mix_Music* m_music = nullptr;
    bool m_deviceOpen = false;
};

} // namespace tavren
