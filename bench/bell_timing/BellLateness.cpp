/*
 * Keys every recorded lateness by its whole second since the epoch, then summarises a window:
 * seconds with no start or several, and nearest-rank percentiles over all starts.
 */
#include "BellLateness.h"

#include <algorithm>
#include <chrono>
#include <cmath>

double BellLateness::nowMs() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

void BellLateness::record(const QDateTime& second, double atMs) {
    const qint64 secondMs = second.toMSecsSinceEpoch();
    // The key is the due second's millisecond start divided by 1000; lateness is the moment minus
    // that start, so a start at that start plus 12.4 ms records 12.4.
    m_latenessBySecond[secondMs / 1000].push_back(atMs - static_cast<double>(secondMs));
}

BellLateness::Summary BellLateness::summary(const QDateTime& first, int count) const {
    Summary result;
    std::vector<double> all;
    const qint64 from = first.toMSecsSinceEpoch() / 1000;
    for (qint64 second = from; second < from + count; ++second) {
        const auto found = m_latenessBySecond.find(second);
        const std::size_t starts = found == m_latenessBySecond.end() ? 0 : found->second.size();
        if (starts == 0)
            ++result.missed;
        if (starts > 1)
            ++result.doubled;
        if (starts > 0)
            all.insert(all.end(), found->second.begin(), found->second.end());
    }
    result.started = static_cast<int>(all.size());
    if (all.empty())
        return result;
    std::sort(all.begin(), all.end());
    // Nearest-rank percentiles.
    const auto rank = [&](double p) {
        const auto index = static_cast<std::size_t>(std::ceil(p * static_cast<double>(all.size())));
        // With 30 values, p 0.99 gives ceil(29.7) = 30, the largest, and p 0.50 gives 15, the 15th
        // smallest; the clamp keeps the index within 1 to size.
        return all[std::clamp<std::size_t>(index, 1, all.size()) - 1];
    };
    result.p50Ms = rank(0.50);
    result.p99Ms = rank(0.99);
    result.maxMs = all.back();
    return result;
}
