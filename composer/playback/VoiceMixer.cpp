/*
 * Builds the mixer's bar arrays, one attenuation per voice with 0 at full level. Solo and the mute
 * cycle put the chosen voice at 0 and the others at one shared level; the per-voice `states` array
 * is the only state kept between calls.
 */
#include "composer/playback/VoiceMixer.h"

#include "music/Articulation.h"

namespace {

constexpr int FullLevelBar = 0;
constexpr int DimmedBar = 60;

VoiceBars barsWith(VoiceIndex voice, int others)
{
    VoiceBars bars;
    bars.fill(others);
    bars[voice] = FullLevelBar;
    return bars;
}

} // namespace

QString LevelCaption(int bar)
{
    return bar == QuietestBar ? QStringLiteral("0") : QString::number(100 - bar);
}

VoiceBars SoloBars(VoiceIndex voice)
{
    return barsWith(voice, QuietestBar);
}

VoiceBars MuteCycles::step(VoiceIndex voice)
{
    switch (states[voice]) {
    case 0:
        states[voice] = 1;
        return barsWith(voice, DimmedBar);
    case 1:
        states[voice] = 2;
        return barsWith(voice, QuietestBar);
    // State 2, or any other, ends the cycle; reset clears every voice's state, not only this
    // voice's.
    default:
        return reset();
    }
}

VoiceBars MuteCycles::reset()
{
    states.fill(0);
    VoiceBars bars;
    bars.fill(FullLevelBar);
    return bars;
}
