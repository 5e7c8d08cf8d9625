/*
 * Turns the instance guard's answers into a start's claim on its school, and gives the mark back
 * only when this run made it.
 */
#include "app/SchoolClaim.h"

#include "core/InstanceGuard.h"

#include <QCoreApplication>

namespace tavren {

SchoolClaim claimSchool(InstanceGuard& instances, const QString& instanceName) {
    if (instances.isRunning(instanceName))
        return SchoolClaim::AlreadyRunning;
    if (instances.add(instanceName))
        return SchoolClaim::Marked;
    // A failed add followed by a live mark means another start won at the same moment.
    return instances.isRunning(instanceName) ? SchoolClaim::AlreadyRunning : SchoolClaim::Unmarked;
}

ProgramClaim::ProgramClaim(InstanceGuard& instances)
    : m_instances(instances)
    , m_claim(claimSchool(instances, instanceNameFor(QCoreApplication::applicationFilePath()))) {}

ProgramClaim::~ProgramClaim() {
    if (m_claim == SchoolClaim::Marked)
        m_instances.remove();
}

} // namespace tavren
