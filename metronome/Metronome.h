#pragma once

struct AppContext;
struct MetronomeState;

// The beat lights the metronome drives, one per letter of the accent pattern.
class BeatLights {
public:
    virtual ~BeatLights() = default;
    // Every light back to the idle grey.
    virtual void ClearPulseLights() = 0;
    // Light `index` (0 for the pattern's first letter) in a 0xBBGGRR colour.
    virtual void LightPulse(int index, int colour) = 0;
};

// How long before each click the output is reset and the lights go grey.
inline constexpr double ResetLeadSeconds = 0.1;

// The beat loop: one click per letter of the settings' accent pattern on channel 10 for as
// long as MetronomeRunning stays true. The period, velocity and keys are read from the
// settings at every beat, the pattern at the start of every pass. Clicks fall on a fixed grid
// (each one period after the one before), so time spent on events and MIDI never adds up.
// User input is handled once per beat, right after the click. Ends with a release of the
// three accent keys and every light grey.
void RunMetronome(AppContext& ctx, BeatLights& lights, MetronomeState& metronome);
