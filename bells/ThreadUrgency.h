#pragma once

#include <QString>

namespace tavren {

// How far ahead of ordinary work the system runs the bell engine's thread.
enum class ThreadUrgency {
    // Real-time, round-robin at the lowest real-time priority: it runs as soon as its timer
    // expires, ahead of any ordinary work. Allowed to root, or to a user whose real-time
    // priority limit (RLIMIT_RTPRIO) allows it.
    RealTime,
    // Ordinary, but asking for short time slices, so that the scheduler lets it in soon after
    // it wakes (Linux 6.12 and later, allowed to everyone).
    ShortSlice,
    // As every other thread.
    Ordinary,
};

// Asks the system to run the calling thread as urgently as it allows, trying real time first.
ThreadUrgency makeCallingThreadUrgent();

// One word for it, for figures and logs: "real-time", "short-slices" or "ordinary".
QString describe(ThreadUrgency urgency);

} // namespace tavren
