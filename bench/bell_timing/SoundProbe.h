#pragma once

#include "BellLateness.h"
#include "PlaybackGaps.h"

#include "sound/SoundOutput.h"

#include <QDateTime>
#include <QString>
#include <SDL_stdinc.h>
#include <atomic>
#include <mutex>
#include <vector>

namespace tavren {
class SdlSoundOutput;
}

// The sound output the engine plays through: the program's SDL output, with two moments for each
// bell, measured from the start of the second the bell was due in: when PlayFile was called, and
// when the first mixed buffer holding the bell's sound (a sample that is not silence) was handed to
// the audio device, seen by SDL_mixer's post-mix hook. The bell is known by its sound's name,
// "b_NN.mp3" for the NN-th bell of a run, so a late bell is counted against its own second.
// The hook also notes the moment of every mixed buffer, to look for gaps in the playback.
class SoundProbe : public tavren::SoundOutput {
public:
    // Installs the post-mix hook: the device must be open (one playFile has been made).
    explicit SoundProbe(tavren::SdlSoundOutput& sound);
    ~SoundProbe() override;
    SoundProbe(const SoundProbe&) = delete;
    SoundProbe& operator=(const SoundProbe&) = delete;

    // The name of the sound of the bell-th bell of a run.
    static QString bellSoundName(int bell);

    void playFile(const QString& name) override;
    void stopPlayback() override;

    // Starts a run whose bell 0 is due in the second `firstBell`; forgets the earlier one.
    void startRun(const QDateTime& firstBell);
    // Call figures; read once the engine's thread has stopped.
    const BellLateness& calls() const { return m_calls; }
    BellLateness sounds();

    // Starts noting the moment of every mixed buffer, forgetting the earlier ones.
    void startBufferLog();
    // The buffers noted so far: when each was handed over, and whether it held sound.
    std::vector<HandedBuffer> bufferLog();

private:
    static void postMix(void* self, Uint8* stream, int length);
    void mixed(const Uint8* stream, int length);

    tavren::SdlSoundOutput& m_sound;
    QDateTime m_firstBell;
    BellLateness m_calls; // written on the engine's thread
    // The start (ms since the epoch) of the second of the bell whose sound has not yet been
    // mixed, or -1.
    std::atomic<qint64> m_pendingSecondMs{-1};
    std::mutex m_mutex; // guards what the hook writes below
    BellLateness m_sounds;
    bool m_logging = false;
    std::vector<HandedBuffer> m_buffers;
};
