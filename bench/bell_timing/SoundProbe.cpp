#include "SoundProbe.h"

#include "sound/SdlSoundOutput.h"

#include <SDL_mixer.h>
#include <algorithm>

using namespace tavren;

SoundProbe::SoundProbe(SdlSoundOutput& sound)
    : m_sound(sound) {
    m_buffers.reserve(100000);
    Mix_SetPostMix(&SoundProbe::postMix, this);
}

SoundProbe::~SoundProbe() {
    Mix_SetPostMix(nullptr, nullptr);
}

QString SoundProbe::bellSoundName(int bell) {
    // Eight characters, the width of a sound name in a day's file.
    return QStringLiteral("b_%1.mp3").arg(bell, 2, 10, QLatin1Char('0'));
}

void SoundProbe::startRun(const QDateTime& firstBell) {
    m_firstBell = firstBell;
    m_calls = {};
    m_pendingSecondMs.store(-1);
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_sounds = {};
}

BellLateness SoundProbe::sounds() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_sounds;
}

void SoundProbe::playFile(const QString& name) {
    const double called = BellLateness::nowMs();
    bool isBell = false;
    const int bell = name.startsWith(QLatin1String("b_")) ? name.mid(2, 2).toInt(&isBell) : -1;
    if (!isBell || !m_firstBell.isValid()) {
        m_sound.playFile(name);
        return;
    }
    const QDateTime second = m_firstBell.addSecs(bell);
    m_calls.record(second, called);
    // The earlier sound is stopped first, so that every buffer mixed from here on that is not
    // silence holds the new one.
    m_sound.stopPlayback();
    m_pendingSecondMs.store(second.toMSecsSinceEpoch());
    m_sound.playFile(name);
}

void SoundProbe::stopPlayback() {
    m_sound.stopPlayback();
}

void SoundProbe::startBufferLog() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_buffers.clear();
    m_logging = true;
}

std::vector<HandedBuffer> SoundProbe::bufferLog() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_logging = false;
    return m_buffers;
}

void SoundProbe::postMix(void* self, Uint8* stream, int length) {
    static_cast<SoundProbe*>(self)->mixed(stream, length);
}

// Runs on SDL's audio thread, with every buffer just before it goes to the device.
void SoundProbe::mixed(const Uint8* stream, int length) {
    const double now = BellLateness::nowMs();
    // The mixer's samples are signed 16-bit: silence is all bytes zero.
    const bool sounding = std::any_of(stream, stream + length, [](Uint8 b) { return b != 0; });
    const qint64 pending = sounding ? m_pendingSecondMs.exchange(-1) : -1;
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (pending >= 0)
        m_sounds.record(QDateTime::fromMSecsSinceEpoch(pending), now);
    if (m_logging && m_buffers.size() < m_buffers.capacity())
        m_buffers.push_back({now, sounding});
}
