#pragma once

#include "platform/WavePlayer.h"

#include <functional>

struct Mix_Chunk;

// Plays through SDL_mixer. The audio device opens at the first sound; a device that cannot
// open leaves the program silent, with no message.
class SdlWavePlayer : public WavePlayer {
public:
    explicit SdlWavePlayer(std::function<void()> defaultSound = {});
    ~SdlWavePlayer() override;
    SdlWavePlayer(const SdlWavePlayer&) = delete;
    SdlWavePlayer& operator=(const SdlWavePlayer&) = delete;

    Outcome play(const QString& path, int flags) override;

private:
    bool openDevice();
    Outcome fallBack(int flags);

    std::function<void()> defaultSound;
    enum class Device { NotTried, Open, Failed } device = Device::NotTried;
    Mix_Chunk* current = nullptr;
};
