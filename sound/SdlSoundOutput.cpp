#include "sound/SdlSoundOutput.h"

#include "core/AppError.h"
#include "core/FileAccess.h"
#include "core/FolderEntry.h"
#include "core/RecordWriter.h"
#include "sound/SoundFileName.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tavren {
namespace {

QString mixerError() {
    const char* text = Mix_GetError();
    if (text == nullptr || *text == '\0')
        return QStringLiteral("Unknown error code");
    return QString::fromUtf8(text);
}

// The device as the mixer opened it: SDL's audio driver, the rate and the channels.
QString openDeviceText() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    return QStringLiteral("%1, %2 Hz, %3 kanal")
        .arg(driver != nullptr ? QString::fromUtf8(driver) : QStringLiteral("?"))
        .arg(frequency)
        .arg(channels);
}

} // namespace

SdlSoundOutput::~SdlSoundOutput() {
    closeDevice();
}

void SdlSoundOutput::openDevice() {
    if (m_deviceOpen && !deviceLost())
        return;
    closeDevice();
    // The program ends on SIGINT and SIGTERM like any other; SDL must not take these signals
    // over for its own event queue.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw AppError(mixerError());
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, m_bufferFrames) != 0) {
        const QString reason = mixerError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw AppError(reason);
    }
    m_deviceOpen = true;
    addToRecord(RecordKind::SoundDevice, openDeviceText());
}

void SdlSoundOutput::closeDevice() {
    stopPlayback();
    if (!m_deviceOpen)
        return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_deviceOpen = false;
}

bool SdlSoundOutput::deviceLost() {
    // SDL reports the loss of an open output device (unplugged, or its driver failed) as an
    // event; the only output device this program opens is the mixer's.
    bool lost = false;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED) >
           0) {
        if (event.type == SDL_AUDIODEVICEREMOVED && event.adevice.iscapture == 0)
            lost = true;
    }
    return lost;
}

void SdlSoundOutput::playFile(const QString& name) {
    stopPlayback();
    openDevice();
    const QString path = findSoundFile(name);
    // The mixer's open of a named pipe waits for a writer, and a device may never end: either
    // would hold every later bell.
    refuseSpecialFile(path);
    SDL_ClearError();
    m_music = Mix_LoadMUS(nativePath(path).constData());
    if (m_music == nullptr)
        throw AppError(mixerError());
    SDL_ClearError();
    if (Mix_PlayMusic(m_music, 0) != 0) {
        // A sound that opened but cannot start means the device no longer plays: report it and
        // let the next sound open the device afresh.
        const QString reason = mixerError();
        closeDevice();
        throw AppError(reason);
    }
}

void SdlSoundOutput::stopPlayback() {
    if (m_music == nullptr)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
}

} // namespace tavren
