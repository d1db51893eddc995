#pragma once

#include "composer/model/VoiceScore.h"

#include <QString>

#include <array>

// The composer's mixer: one volume bar per voice, an attenuation subtracted from every
// velocity of the voice (0 full level .. 98 quietest), with solo, reset and a three-step mute
// cycle per voice.

using VoiceBars = std::array<int, VoiceCount>;

inline constexpr int StartingBar = 2;

// The level a bar shows: 100 - bar, and "0" at the quietest end.
QString LevelCaption(int bar);

// Solo: the voice at full level, the others at their quietest.
VoiceBars SoloBars(VoiceIndex voice);

// The mute cycle of each voice: first the other voices are dimmed, then silenced, then every
// bar goes back to full level and every voice's cycle starts again.
class MuteCycles {
public:
    // The bars after one step of `voice`'s cycle.
    VoiceBars step(VoiceIndex voice);
    // Every bar at full level; every cycle at its start.
    VoiceBars reset();

    int MuteState(VoiceIndex voice) const { return states[voice]; }

private:
    std::array<int, VoiceCount> states{};
};
