#pragma once

#include <QString>

#include <functional>

struct Mix_Chunk;

// Plays a wave file without waiting for it to end. A new sound cuts off the one playing.
class WavePlayer {
public:
    // Answer sounds: a file that is missing or no sound gets the desktop's alert sound.
    static constexpr int AnswerSound = 0x20001;
    // The generic note sound: a file that is missing or no sound gets nothing.
    static constexpr int NoteSound = 0x20003;

    enum class Outcome { Played, DefaultSound, Silent };

    virtual ~WavePlayer() = default;

    virtual Outcome play(const QString& path, int flags) = 0;

    // What a file that cannot be played leads to under these flags.
    static Outcome fallbackFor(int flags);
};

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
