#pragma once

#include "core/InstanceGuard.h"

#include <QSet>

namespace tavren::test {

// An instance table in memory, compared without regard to letter case.
class FakeInstanceGuard : public InstanceGuard {
public:
    bool isRunning(const QString& name) override { return names.contains(name.toLower()); }
    bool add(const QString& name) override {
        mine = name.toLower();
        names.insert(mine);
        return true;
    }
    void remove() override {
        names.remove(mine);
        mine.clear();
    }

    QSet<QString> names;
    QString mine;
};

} // namespace tavren::test
