#pragma once

#include "bells/MissedSpan.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <deque>

namespace tavren {

// Decides which seconds a tick of the bell timer rings and which it reports as missed,
// remembering the last second it processed and the seconds it rang.
//
// A tick normally rings its own second. A tick that comes late and jumps forward by up to a
// minute (a busy or briefly suspended computer, a clock put forward a little) also rings the
// seconds it skipped, oldest first, so that no bell is lost. A tick that jumps further forward
// rings only its own second: the bells of the seconds it skipped are too late to ring and are
// reported as missed instead.
//
// A second that has rung does not ring again for 10 minutes of real time, measured on the
// monotonic clock, whatever the wall clock does: a second read twice, or read again after the
// clock was set back, stays silent. Bells are matched to whole seconds, so remembering the
// second covers every bell of it. A clock set back by more than that was badly wrong, and the
// bells then ring as the corrected clock says. The second "00:00:00" never rings.
class BellTrigger {
public:
    // The largest forward jump whose skipped seconds still ring late.
    static constexpr qint64 kMaxCatchUpSeconds = 60;
    // How long, in real time, a second that has rung stays silent.
    static constexpr qint64 kRememberMs = 10 * 60 * 1000;
    // A clock that jumps by days is not walked back over all of them: only the seconds of the
    // last 24 hours before the tick are reported as missed.
    static constexpr qint64 kMaxMissedSpanSeconds = 24 * 60 * 60;

    // What one tick does.
    struct Tick {
        // The seconds whose bells it rings, oldest first, as whole seconds with their own
        // dates: a second skipped before midnight belongs to the day it fell on.
        QList<QDateTime> ring;
        // The seconds it jumped over whose bells are reported as missed; empty when none.
        MissedSpan missed;
    };

    // The tick at this moment of the wall clock, read together with the monotonic clock. The
    // tick's own second counts as processed from now on, and the seconds it rings as rung.
    Tick tick(const QDateTime& now, qint64 monotonicMs);

private:
    struct Rung {
        qint64 key;
        QDateTime second;
        qint64 atMs;
    };

    void forgetRungBefore(qint64 monotonicMs);
    // The seconds skipped by a jump too long to ring them late, up to the tick's own second.
    MissedSpan missedSpan(const QDateTime& second, qint64 jump) const;

    QDateTime m_lastProcessed;
    // The seconds rung in the last 10 minutes of real time, oldest first, and their keys.
    std::deque<Rung> m_rung;
    QSet<qint64> m_rungKeys;
};

} // namespace tavren
