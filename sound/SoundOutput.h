#pragma once

#include <QString>

namespace tavren {

// The one player through which every sound plays. It holds at most one sound: playing a file
// first stops and closes what is open.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Closes what is open (a playing sound stops at once), opens the named file (relative to the
    // working directory) and starts it without waiting for its end. Throws AppError with the
    // media library's own text, or "Unknown error code", when the file cannot be opened, and
    // with the "Cannot open file" text when the name is a folder, a named pipe or a device; the
    // player then stays closed.
    virtual void playFile(const QString& name) = 0;
    // Closes what is open; never fails.
    virtual void stopPlayback() = 0;
};

} // namespace tavren
