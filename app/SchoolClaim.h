#pragma once

#include <QString>

namespace tavren {

class InstanceGuard;

// What a start found of the single-instance mark.
enum class SchoolClaim {
    Marked,         // this run left its mark
    Unmarked,       // no mark could be left, and none is there: the run goes on without one
    AlreadyRunning, // another Tavren rings this school: this run gives way
};

// Leaves this run's single-instance mark. Two starts at the same moment both find no mark; the
// one that cannot leave its own because the other's is there now gives way too, so that no bell
// rings twice.
SchoolClaim claimSchool(InstanceGuard& instances, const QString& instanceName);

} // namespace tavren
