#pragma once

#include <QDateTime>
#include <QList>

namespace tavren {

// The seconds that a tick jumped over too far to ring their bells late: every bell that falls
// on one of them is reported as missed instead. The span runs from its first to its last
// second, both included. Seconds in it that already rang (before the clock was set back) are
// not missed.
class MissedSpan {
public:
    MissedSpan() = default;
    MissedSpan(QDateTime first, QDateTime last, qint64 jumpSeconds, QList<QDateTime> rung);

    bool isEmpty() const { return !m_first.isValid(); }
    QDateTime first() const { return m_first; }
    QDateTime last() const { return m_last; }
    // How far the clock jumped, in seconds, from the second processed before to the tick's own.
    qint64 jumpSeconds() const { return m_jumpSeconds; }
    // Whether a bell at this whole second was missed: the second lies in the span, is not
    // "00:00:00" (no bell rings then) and has not rung already.
    bool contains(const QDateTime& second) const;

private:
    QDateTime m_first;
    QDateTime m_last;
    qint64 m_jumpSeconds = 0;
    QList<QDateTime> m_rung;
};

} // namespace tavren
