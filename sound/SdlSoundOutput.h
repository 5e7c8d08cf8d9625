#pragma once

#include "sound/SoundOutput.h"

struct _Mix_Music;

namespace tavren {

// The sound output on SDL2_mixer: one music stream, opened synchronously and played without
// waiting. The audio device is opened when first needed. A device that cannot be opened makes
// that playFile fail with SDL's text, and the next playFile tries again; a device that SDL
// reports lost (speakers unplugged) is closed and opened afresh by the next playFile, so the
// bells ring again once a device is back. Each opening of the device is added to the program's
// record with SDL's audio driver, the rate and the channels.
class SdlSoundOutput : public SoundOutput {
public:
    // The mixer's buffer in sample frames at 44.1 kHz: a new sound can be heard at the earliest
    // one buffer after it starts, so the smaller the sooner, as long as playback has no gaps.
    // bench/bell_timing takes another size as its argument, to compare them.
    static constexpr int kBufferFrames = 2048;

    explicit SdlSoundOutput(int bufferFrames = kBufferFrames)
        : m_bufferFrames(bufferFrames) {}
    ~SdlSoundOutput() override;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    void playFile(const QString& name) override;
    void stopPlayback() override;

private:
    void openDevice();
    void closeDevice();
    bool deviceLost();

    int m_bufferFrames;
    _Mix_Music* m_music = nullptr;
    bool m_deviceOpen = false;
};

} // namespace tavren
