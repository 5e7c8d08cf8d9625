#pragma once

#include <QString>

namespace tavren {

// The instance name of an executable: its full path with the extension replaced by ".EXE"
// (everything from the last full stop of the file name on; ".EXE" appended when there is none).
QString instanceNameFor(const QString& executablePath);

// Marks the running instance so that a second start can see it. Which starts count as the same
// instance is the guard's to say: the program's own (LockFileInstanceGuard) marks the school
// folder, on the whole computer, whatever the instance name; where a guard uses the name, names
// are compared without regard to letter case.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // Whether an instance of this name runs now.
    virtual bool isRunning(const QString& instanceName) = 0;
    // Leaves the mark of this instance; false when it could not be left.
    virtual bool add(const QString& instanceName) = 0;
    // Removes the mark this instance left, if any.
    virtual void remove() = 0;
};

} // namespace tavren
