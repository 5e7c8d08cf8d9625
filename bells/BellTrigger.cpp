#include "bells/BellTrigger.h"

#include "bells/BellTime.h"
#include "core/Clock.h"

namespace tavren {

QList<QDateTime> BellTrigger::secondsToRing(const QDateTime& now) {
    const QDateTime second = now.addMSecs(-now.time().msec());
    const qint64 jump = m_lastProcessed.isValid() ? m_lastProcessed.secsTo(second) : 1;
    m_lastProcessed = second;
    if (jump == 0)
        return {};

    const qint64 skipped = jump >= 2 && jump <= kMaxCatchUpSeconds ? jump - 1 : 0;
    QList<QDateTime> due;
    for (qint64 back = skipped; back >= 0; --back) {
        const QDateTime moment = second.addSecs(-back);
        if (timeText(moment.time()) != kUnusedBellTime)
            due.append(moment);
    }
    return due;
}

} // namespace tavren
