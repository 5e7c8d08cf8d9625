#pragma once

#include <vector>

// Gaps in a playback, judged from the moments at which the mixer handed its buffers to the audio
// device. The device holds the buffer it is playing and the one handed to it next, so it runs dry
// when a buffer comes more than two buffer durations after the one before; a buffer of silence
// between the first and the last buffer that holds sound is a gap in the sound itself.
struct PlaybackGaps {
    int buffers = 0;
    double longestIntervalMs = 0;
    int lateBuffers = 0;   // buffers that came more than two buffer durations after the last
    int silentBuffers = 0; // silent buffers inside the sound
};

struct HandedBuffer {
    double atMs;
    bool sounding;
};

PlaybackGaps findPlaybackGaps(const std::vector<HandedBuffer>& buffers, double bufferMs);
