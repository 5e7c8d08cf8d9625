/*
 * Turns each tick of the wall clock into the whole seconds whose bells ring and the span reported
 * as missed. A tick first forgets seconds rung more than kRememberMs ago on the monotonic clock,
 * then measures its jump from the last processed second. A deque of rung seconds, in order of
 * monotonic time, and a key set over the same seconds keep a second from ringing twice.
 */
#include "bells/BellTrigger.h"

#include "bells/BellTime.h"
#include "core/TimeText.h"

#include <algorithm>

namespace tavren {
namespace {

// A second by its date and time of day, whatever the time zone says about the moment.
qint64 secondKey(const QDateTime& second) {
    // The key uses the date and time of day and ignores the zone's offset, so a second seen again
    // after the clock goes back keeps its key.
    return second.date().toJulianDay() * 86400 + second.time().msecsSinceStartOfDay() / 1000;
}

} // namespace

BellTrigger::Tick BellTrigger::tick(const QDateTime& now, qint64 monotonicMs) {
    forgetRungBefore(monotonicMs - kRememberMs);
    // Dropping the milliseconds makes every tick within one second give the same second and key.
    const QDateTime second = now.addMSecs(-now.time().msec());
    // The first tick has no earlier second, so it counts as a jump of 0 and rings only its own
    // second.
    const qint64 jump = m_lastProcessed.isValid() ? m_lastProcessed.secsTo(second) : 0;
    m_lastProcessed = second;

    Tick due;
    if (jump > kMaxCatchUpSeconds)
        due.missed = missedSpan(second, jump);
    // For example, a jump of 5 walks back from 4 to 0, ringing the four skipped seconds oldest
    // first and then the tick's own. A jump of 0, 1, backwards or over 60 rings only the tick's
    // own second.
    const qint64 skipped = jump >= 2 && jump <= kMaxCatchUpSeconds ? jump - 1 : 0;
    for (qint64 back = skipped; back >= 0; --back) {
        const QDateTime moment = second.addSecs(-back);
        const qint64 key = secondKey(moment);
        if (timeText(moment.time()) == kUnusedBellTime || m_rungKeys.contains(key))
            continue;
        due.ring.append(moment);
        m_rung.push_back({key, moment, monotonicMs});
        m_rungKeys.insert(key);
    }
    return due;
}

// Seconds rung at or before this monotonic time may ring again.
void BellTrigger::forgetRungBefore(qint64 monotonicMs) {
    while (!m_rung.empty() && m_rung.front().atMs <= monotonicMs) {
        m_rungKeys.remove(m_rung.front().key);
        m_rung.pop_front();
    }
}

MissedSpan BellTrigger::missedSpan(const QDateTime& second, qint64 jump) const {
    // For a jump of 70 the span is the 69 seconds before the tick's second. Longer jumps reach
    // back at most 86400 seconds.
    const QDateTime first = second.addSecs(-std::min(jump - 1, kMaxMissedSpanSeconds));
    const QDateTime last = second.addSecs(-1);
    QList<QDateTime> rung;
    // Seconds of the span that were already rung are handed to MissedSpan with it.
    for (const Rung& earlier : m_rung) {
        if (earlier.second >= first && earlier.second <= last)
            rung.append(earlier.second);
    }
    return MissedSpan(first, last, jump, rung);
}

} // namespace tavren
