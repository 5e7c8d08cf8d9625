#pragma once

#include "core/AppError.h"
#include "sound/SoundOutput.h"

#include <QSet>
#include <QStringList>
#include <functional>

namespace tavren::test {

// A player that records what it was asked to do. Names in `failing` fail to open, with the
// player left closed, as a real player does with a missing file.
class RecordingSoundOutput : public SoundOutput {
public:
    void playFile(const QString& name) override {
        calls.append(QStringLiteral("play:") + name);
        open = false;
        if (failing.contains(name))
            throw AppError(QStringLiteral("cannot open ") + name);
        played.append(name);
        open = true;
        if (onPlay)
            onPlay(name);
    }
    void stopPlayback() override {
        calls.append(QStringLiteral("stop"));
        open = false;
    }

    QStringList calls;
    QStringList played;
    QSet<QString> failing;
    bool open = false;
    // Runs as a sound starts: what the program has done by then.
    std::function<void(const QString&)> onPlay;
};

} // namespace tavren::test
