#include "sound/SdlSoundOutput.h"

#include "core/AppError.h"

#include <QFile>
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

} // namespace

SdlSoundOutput::~SdlSoundOutput() {
    stopPlayback();
    if (m_deviceOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundOutput::openDevice() {
    if (m_deviceOpen)
        return;
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw AppError(mixerError());
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        const QString reason = mixerError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw AppError(reason);
    }
    m_deviceOpen = true;
}

void SdlSoundOutput::playFile(const QString& name) {
    stopPlayback();
    openDevice();
    SDL_ClearError();
    m_music = Mix_LoadMUS(QFile::encodeName(name).constData());
    if (m_music == nullptr)
        throw AppError(mixerError());
    Mix_PlayMusic(m_music, 0);
}

void SdlSoundOutput::stopPlayback() {
    if (m_music == nullptr)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
}

} // namespace tavren
