#pragma once

#include "core/InstanceGuard.h"

#include <QLockFile>
#include <memory>

namespace tavren {

// The instance mark as a lock file in the user's runtime folder, named from a hash of the
// lower-cased instance name, so every process of the same user session finds it. A mark whose
// owner cannot be shown to be a running instance (killed, crashed, a garbled or unreadable file,
// another computer's record) is stale and is taken over: a bell program that could not be
// started again would ring nothing. Where no mark can be made at all, the instance runs without
// one and says so in the `tavren.instance` log.
class LockFileInstanceGuard : public InstanceGuard {
public:
    // The folder holding the marks; the user's runtime folder when empty.
    explicit LockFileInstanceGuard(QString folder = QString());
    ~LockFileInstanceGuard() override;

    bool isRunning(const QString& instanceName) override;
    bool add(const QString& instanceName) override;
    void remove() override;

    QString lockPathFor(const QString& instanceName) const;

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace tavren
