#pragma once

#include "platform/WavePlayer.h"

#include <QTimer>

#include <functional>

struct Mix_Chunk;

// Plays through SDL_mixer. The audio device opens at the first sound; a device that cannot
// open leaves the program silent, with no message. An open device keeps a sound server busy
// even while it plays nothing, so it closes again once no sound has played for a while, and
// the next sound opens it afresh.
class SdlWavePlayer : public WavePlayer {
public:
    // Long enough to stay open through an exercise's run of answers.
    static constexpr int CloseAfterIdleMilliseconds = 3000;

    explicit SdlWavePlayer(std::function<void()> defaultSound = {}, int closeAfterIdleMilliseconds = CloseAfterIdleMilliseconds);
    ~SdlWavePlayer() override;
    SdlWavePlayer(const SdlWavePlayer&) = delete;
    SdlWavePlayer& operator=(const SdlWavePlayer&) = delete;

    Outcome play(const QString& path, int flags) override;

private:
    bool openDevice();
    void closeDevice();
    void closeWhenIdle();
    Outcome fallBack(int flags);

    std::function<void()> defaultSound;
    enum class Device { NotTried, Open, Failed } device = Device::NotTried;
    Mix_Chunk* current = nullptr;
    QTimer idleCheck;
};
