#pragma once

#include <QDateTime>
#include <QList>

namespace tavren {

// Decides which seconds a tick of the bell timer rings, remembering the last second it
// processed. A tick normally rings its own second. A tick that comes late and jumps 2 to 5
// seconds forward also rings the seconds it skipped, oldest first, so that no bell is lost; a
// tick that reads a second already processed rings nothing, so that no bell is restarted. A
// larger forward jump (the computer slept, the clock was set) or any backward jump rings only the
// tick's own second. The second "00:00:00" never rings.
class BellTrigger {
public:
    static constexpr int kMaxCatchUpSeconds = 5;

    // The seconds whose bells the tick at this moment rings, oldest first, as whole seconds with
    // their own dates: a second skipped before midnight belongs to the day it fell on. The tick's
    // own second counts as processed from now on.
    QList<QDateTime> secondsToRing(const QDateTime& now);

private:
    QDateTime m_lastProcessed;
};

} // namespace tavren
