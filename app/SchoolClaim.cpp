#include "app/SchoolClaim.h"

#include "core/InstanceGuard.h"

namespace tavren {

SchoolClaim claimSchool(InstanceGuard& instances, const QString& instanceName) {
    if (instances.isRunning(instanceName))
        return SchoolClaim::AlreadyRunning;
    if (instances.add(instanceName))
        return SchoolClaim::Marked;
    return instances.isRunning(instanceName) ? SchoolClaim::AlreadyRunning : SchoolClaim::Unmarked;
}

} // namespace tavren
