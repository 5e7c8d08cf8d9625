#pragma once

#include <QByteArray>

namespace tavren {

// An exclusive lock on an existing folder, held for the lifetime of the object, so that starts
// of the program take turns in looking at, removing and making instance marks: one start never
// removes a mark that another is still making. The folder of the marks itself is locked, so
// that nothing is made for the turn and no file another user plants can stand in its way. When
// the folder cannot be opened, or another process keeps the lock for seconds, the turn is taken
// without it.
class TurnLock {
public:
    explicit TurnLock(const QByteArray& folder);
    ~TurnLock();
    TurnLock(const TurnLock&) = delete;
    TurnLock& operator=(const TurnLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace tavren
