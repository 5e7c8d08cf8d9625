/*
 * Measures the intervals between neighbouring buffers, then counts silent buffers enclosed by
 * sounding ones.
 */
#include "PlaybackGaps.h"

#include <algorithm>

PlaybackGaps findPlaybackGaps(const std::vector<HandedBuffer>& buffers, double bufferMs) {
    PlaybackGaps gaps;
    gaps.buffers = static_cast<int>(buffers.size());
    for (std::size_t i = 1; i < buffers.size(); ++i) {
        const double interval = buffers[i].atMs - buffers[i - 1].atMs;
        gaps.longestIntervalMs = std::max(gaps.longestIntervalMs, interval);
        if (interval > 2 * bufferMs)
            ++gaps.lateBuffers;
    }
    const auto sounding = [](const HandedBuffer& buffer) {
        return buffer.sounding;
    };
    const auto first = std::find_if(buffers.begin(), buffers.end(), sounding);
    // base() points one past the last sounding buffer; with none sounding, first is end and last
    // is begin, so nothing is counted.
    const auto last = std::find_if(buffers.rbegin(), buffers.rend(), sounding).base();
    if (first < last)
        gaps.silentBuffers = static_cast<int>(std::count_if(
            first, last, [](const HandedBuffer& buffer) { return !buffer.sounding; }));
    return gaps;
}
