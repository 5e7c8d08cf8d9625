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
    // The mixer's buffer in sample frames at 44.1 kHz (23 ms): a new sound is handed to the
    // device at the next buffer the mixer fills, so the smaller the sooner, as long as playback
    // has no gaps. 1024 is the smallest that played without underruns on a PulseAudio server
    // (its threads real-time, as on a desktop) and without late buffers on SDL's disk driver
    // while both cores of a two-core machine were oversubscribed several times over; 512 underran
    // there, though 256 and 512 played cleanly beside just two busy processes.
    // bench/bell_timing takes another size as its argument, and `bell_timing FRAMES gaps` checks
    // one for gaps.
    static constexpr int kBufferFrames = 1024;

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
