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

// The running program's claim on its school, with or without the window: made under the
// program's own instance name when the run starts, and its mark given up when the run ends.
class ProgramClaim {
public:
    explicit ProgramClaim(InstanceGuard& instances);
    ~ProgramClaim();
    ProgramClaim(const ProgramClaim&) = delete;
    ProgramClaim& operator=(const ProgramClaim&) = delete;

    // Another Tavren rings this school: this run gives way.
    bool givesWay() const { return m_claim == SchoolClaim::AlreadyRunning; }
    // Why a run that gives way ends, as its record's end line says.
    static QString givingWayReason() { return QStringLiteral("Tavren zaten çalışıyor"); }

private:
    InstanceGuard& m_instances;
    const SchoolClaim m_claim;
};

} // namespace tavren
