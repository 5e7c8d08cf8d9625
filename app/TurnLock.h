#pragma once

#include <QString>

namespace tavren {

// An exclusive lock on a file, held for the lifetime of the object, so that starts of the
// program take turns in looking at, removing and making the instance mark: one start never
// removes a mark that another is still writing. The file is never removed (two starts could
// then lock two different files of the same name); its content does not matter. When it
// cannot be opened, or another start keeps its turn for seconds, the turn is taken without it.
class TurnLock {
public:
    explicit TurnLock(const QString& path);
    ~TurnLock();
    TurnLock(const TurnLock&) = delete;
    TurnLock& operator=(const TurnLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace tavren
