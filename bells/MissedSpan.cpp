/*
 * Builds a span from its bounds, the jump and the seconds already rung, and tests single bell
 * seconds against it.
 */
#include "bells/MissedSpan.h"

#include "bells/BellTime.h"
#include "core/TimeText.h"

namespace tavren {

MissedSpan::MissedSpan(QDateTime first, QDateTime last, qint64 jumpSeconds, QList<QDateTime> rung)
    : m_first(std::move(first))
    , m_last(std::move(last))
    , m_jumpSeconds(jumpSeconds)
    , m_rung(std::move(rung)) {}

bool MissedSpan::contains(const QDateTime& second) const {
    // A default span has an invalid first second, so isEmpty rejects every second before any
    // comparison.
    return !isEmpty() && second >= m_first && second <= m_last &&
           timeText(second.time()) != kUnusedBellTime && !m_rung.contains(second);
}

} // namespace tavren
