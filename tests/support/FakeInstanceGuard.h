#pragma once

#include "core/InstanceGuard.h"

#include <QSet>

namespace tavren::test {

// An instance table in memory, compared without regard to letter case.
class FakeInstanceGuard : public InstanceGuard {
public:
    bool isRunning(const QString& name) override { return names.contains(name.toLower()); }
    bool add(const QString& name) override {
        if (cannotMark)
            return false;
        if (otherStartsFirst) {
            // Another instance leaves its mark between this one's look and its own mark.
            names.insert(name.toLower());
            return false;
        }
        mine = name.toLower();
        names.insert(mine);
        return true;
    }
    void remove() override {
        names.remove(mine);
        mine.clear();
    }

    QSet<QString> names;
    bool otherStartsFirst = false;
    // No mark can be left at all (a folder that cannot be written).
    bool cannotMark = false;
    QString mine;
};

} // namespace tavren::test
