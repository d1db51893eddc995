#pragma once

#include <QString>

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

    // What a file that cannot be played leads to under these flags: without the "no default"
    // bit it is replaced by the alert sound.
    static constexpr Outcome fallbackFor(int flags)
    {
        constexpr int NoDefaultBit = 0x2;
        return (flags & NoDefaultBit) ? Outcome::Silent : Outcome::DefaultSound;
    }
};
