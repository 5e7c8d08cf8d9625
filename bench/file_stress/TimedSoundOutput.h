#pragma once

#include "sound/SoundOutput.h"

#include <QDateTime>
#include <QList>

// Passes every sound on to the real output and notes when each start returned, also when it
// failed: the moment a bell's sound started, or was found not to start.
class TimedSoundOutput : public tavren::SoundOutput {
public:
    explicit TimedSoundOutput(tavren::SoundOutput& output)
        : m_output(output) {}

    void playFile(const QString& name) override {
        struct Note {
            QList<QDateTime>& starts;
            ~Note() { starts.append(QDateTime::currentDateTime()); }
        } note{starts};
        m_output.playFile(name);
    }
    void stopPlayback() override { m_output.stopPlayback(); }

    QList<QDateTime> starts;

private:
    tavren::SoundOutput& m_output;
};
