#include "platform/desktop/SdlWavePlayer.h"

#include "platform/desktop/SdlAudio.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {
// Every sound plays on this one channel, so that the next one replaces it.
constexpr int SoundChannel = 0;
}

SdlWavePlayer::SdlWavePlayer(std::function<void()> defaultSound, int closeAfterIdleMilliseconds)
    : defaultSound(defaultSound ? std::move(defaultSound) : [] { QApplication::beep(); })
{
    idleCheck.setSingleShot(true);
    idleCheck.setInterval(closeAfterIdleMilliseconds);
    QObject::connect(&idleCheck, &QTimer::timeout, [this] { closeWhenIdle(); });
}

SdlWavePlayer::~SdlWavePlayer()
{
    closeDevice();
}

bool SdlWavePlayer::openDevice()
{
    if (device == Device::NotTried) {
        device = Device::Failed;
        if (!StartSdlAudio())
            return false;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            StopSdlAudio();
            return false;
        }
        Mix_AllocateChannels(1);
        device = Device::Open;
    }
    return device == Device::Open;
}

void SdlWavePlayer::closeDevice()
{
    idleCheck.stop();
    if (device != Device::Open)
        return;
    Mix_HaltChannel(-1);
    if (current)
        Mix_FreeChunk(current);
    current = nullptr;
    Mix_CloseAudio();
    StopSdlAudio();
    device = Device::NotTried;
}

// Looked at again after each quiet stretch, so a long sound is never cut short.
void SdlWavePlayer::closeWhenIdle()
{
    if (device == Device::Open && Mix_Playing(SoundChannel))
        idleCheck.start();
    else
        closeDevice();
}

WavePlayer::Outcome SdlWavePlayer::fallBack(int flags)
{
    const Outcome outcome = fallbackFor(flags);
    if (outcome == Outcome::DefaultSound)
        defaultSound();
    return outcome;
}

WavePlayer::Outcome SdlWavePlayer::play(const QString& path, int flags)
{
    if (!QFileInfo(path).isFile())
        return fallBack(flags);
    if (!openDevice())
        return Outcome::Silent;
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    if (!chunk)
        return fallBack(flags);
    if (Mix_PlayChannel(SoundChannel, chunk, 0) < 0) {
        Mix_FreeChunk(chunk);
        return Outcome::Silent;
    }
    // The channel has let go of the previous sound, so it can be freed now.
    if (current)
        Mix_FreeChunk(current);
    current = chunk;
    idleCheck.start();
    return Outcome::Played;
}
