#include "bells/ThreadUrgency.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <cstdint>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace tavren {
namespace {

#ifdef Q_OS_LINUX
// Threads that this thread starts (the audio device's, opened by the first sound) are ordinary
// again.
bool makeRealTime() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_RR);
    return sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0;
}

// The kernel's sched_attr, as the sched_setattr system call takes it (its header clashes with
// the C library's).
struct SchedAttr {
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime;
    std::uint64_t deadline;
    std::uint64_t period;
};

// A time slice of 1 ms instead of the usual few: the scheduler then prefers the thread when it
// wakes. Older kernels refuse the request or ignore it.
bool askShortSlice() {
    SchedAttr attr{};
    attr.size = sizeof(attr);
    attr.policy = SCHED_OTHER;
    attr.runtime = 1000 * 1000;
    return syscall(SYS_sched_setattr, 0, &attr, 0) == 0;
}
#endif

} // namespace

ThreadUrgency makeCallingThreadUrgent() {
#ifdef Q_OS_LINUX
    if (makeRealTime())
        return ThreadUrgency::RealTime;
    if (askShortSlice())
        return ThreadUrgency::ShortSlice;
#endif
    return ThreadUrgency::Ordinary;
}

QString describe(ThreadUrgency urgency) {
    switch (urgency) {
    case ThreadUrgency::RealTime:
        return QStringLiteral("real-time");
    case ThreadUrgency::ShortSlice:
        return QStringLiteral("short-slices");
    case ThreadUrgency::Ordinary:
        break;
    }
    return QStringLiteral("ordinary");
}

} // namespace tavren
