/*
 * Drives RunMetronome with a test clock, recorded MIDI output and a BeatLights implementation that
 * logs each light change. The tests check beat timing, accent colours, when a stop takes effect,
 * that changed settings apply from the next beat, and that a held-up loop restarts its beat grid.
 * The fixture sets three accent keys, 60 beats a minute and the pattern "ab". stopAt schedules a
 * clock callback that clears MetronomeRunning, and that is what ends run(). timeline merges the
 * lights log and the MIDI events into one ordered list of time-stamped lines.
 */
#include "metronome/Accents.h"
#include "metronome/Metronome.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Event = MidiRecorder::Event;

// Stamps a line with its time to two decimals and a space, so at(1.0, "grey") gives "1.00 grey".
std::string at(double time, const std::string& what)
{
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%.2f ", time);
    return stamp + what;
}

std::string colourName(int colour)
{
    // An unknown colour prints as its number, so a mismatch still shows the value.
    switch (colour) {
    case accent_colour::Red:
        return "red";
    case accent_colour::Green:
        return "green";
    case accent_colour::Blue:
        return "blue";
    default:
        return std::to_string(colour);
    }
}

// Keeps each light change with its time and the number of MIDI events sent before it, so
// that one timeline shows both in the order they happened.
struct RecordingLights : BeatLights {
    RecordingLights(const Clock& clock, const MidiRecorder& midi) : clock(clock), midi(midi) {}
    void ClearPulseLights() override { note("grey"); }
    void LightPulse(int index, int colour) override
    {
        note("light " + std::to_string(index) + " " + colourName(colour));
    }
    // The first item of the pair is how many MIDI events existed when the light changed; timeline
    // uses it to place the line.
    void note(const std::string& what) { log.push_back({midi.events().size(), at(clock.now(), what)}); }

    // Held by reference, so the clock and recorder must outlive this object; the fixture's
    // TestContext is declared before it.
    const Clock& clock;
    const MidiRecorder& midi;
    std::vector<std::pair<std::size_t, std::string>> log;
};

struct MetronomeTest : ::testing::Test {
    // Keys 76, 85 and 33 belong to letters a, b and c; tempo 60 with multiplier 1 gives one beat a
    // second.
    MetronomeTest()
    {
        state.metronome.settings.AccentKeyA = 76;
        state.metronome.settings.AccentKeyB = 85;
        state.metronome.settings.AccentKeyC = 33;
        state.metronome.settings.MetronomeVelocity = 127;
        state.metronome.settings.Tempo = 60;
        state.metronome.settings.TempoMultiplier = 1;
        state.metronome.settings.AccentPattern = "ab";
        // Every test ends the loop by clearing this through stopAt.
        state.metronome.MetronomeRunning = true;
    }

    void stopAt(double time)
    {
        t.clock.at(time, [this] { state.metronome.MetronomeRunning = false; });
    }

    void run() { RunMetronome(t.ctx, lights, state.metronome); }

    // MIDI messages and light changes in the order they happened, each with its time.
    std::vector<std::string> timeline() const
    {
        std::vector<std::string> lines;
        auto light = lights.log.begin();
        const auto& events = t.midiDevices.events();
        // Runs one step past the last event, so light changes logged after all MIDI output, such
        // as the final grey, are still printed.
        for (std::size_t i = 0; i <= events.size(); ++i) {
            // Lights logged while i events existed happened before event i, so they come first.
            for (; light != lights.log.end() && light->first == i; ++light)
                lines.push_back(light->second);
            if (i == events.size())
                break;
            const Event& e = events[i];
            if (e.kind == Event::Reset)
                lines.push_back(at(e.time, "reset"));
            else if (e.kind == Event::Message)
                lines.push_back(at(e.time,
                    "on " + std::to_string(e.status() - 0x8F) + " " + std::to_string(e.data1()) + " "
                        + std::to_string(e.data2())));
        }
        return lines;
    }

    TestContext t;
    ProgramState& state = t.state;
    RecordingLights lights{t.clock, t.midiDevices};
};

TEST_F(MetronomeTest, FirstClickComesOnePeriodAfterStartAndStopLetsTheAwaitedBeatSound)
{
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    // Drops what opening the port sent, so the timeline starts at the first beat.
    t.midiDevices.clear();
    stopAt(2.5);

    run();

    // Each beat is preceded 0.1 s earlier by a reset and a grey clear; after the stop the three
    // accent keys get velocity-0 notes and the lights go grey.
    const std::vector<std::string> expected{
        "0.90 reset", "0.90 grey", "1.00 light 0 red", "1.00 on 10 76 127",
        "1.90 reset", "1.90 grey", "2.00 light 1 green", "2.00 on 10 85 127",
        // the stop clicked at 2.5 is handled at the pump after the next click
        "2.90 reset", "2.90 grey", "3.00 light 0 red", "3.00 on 10 76 127",
        "3.00 on 10 76 0", "3.00 on 10 85 0", "3.00 on 10 33 0", "3.00 grey"};
    EXPECT_EQ(timeline(), expected);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(MetronomeTest, SixEightLightsEachLetterInItsColourAndStartsOverAfterTheLast)
{
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    state.metronome.settings.AccentPattern = "abbcbb";
    state.metronome.settings.Tempo = 120;
    stopAt(3.4);

    run();

    // Keeping only light lines and lines containing " 127" drops the resets, the greys and the
    // velocity-0 notes.
    std::vector<std::string> clicks;
    for (const std::string& line : timeline())
        if (line.find("light") != std::string::npos || line.find(" 127") != std::string::npos)
            clicks.push_back(line);
    // At tempo 120 the period is 0.5 s; a is red, b green and c blue, and the seventh beat at 3.50
    // wraps back to light 0.
    const std::vector<std::string> expected{
        "0.50 light 0 red", "0.50 on 10 76 127", "1.00 light 1 green", "1.00 on 10 85 127",
        "1.50 light 2 green", "1.50 on 10 85 127", "2.00 light 3 blue", "2.00 on 10 33 127",
        "2.50 light 4 green", "2.50 on 10 85 127", "3.00 light 5 green", "3.00 on 10 85 127",
        "3.50 light 0 red", "3.50 on 10 76 127"};
    EXPECT_EQ(clicks, expected);
}

TEST_F(MetronomeTest, ChangesTakeEffectAtTheNextBeatAndSlowEventsDoNotShiftTheGrid)
{
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    // Handled at the pump after the first click: a slow handler that also sets a new
    // tempo and volume.
    t.clock.at(1.0, [this] {
        t.clock.advance(0.05);
        state.metronome.settings.Tempo = 120;
        state.metronome.settings.MetronomeVelocity = 64;
    });
    stopAt(2.2);

    run();

    EXPECT_EQ(t.midiDevices.soundingNoteTimes(), (std::vector<double>{1.0, 1.5, 2.0, 2.5}));
    const auto sent = t.midiDevices.messages();
    ASSERT_GE(sent.size(), 2u);
    // The first click keeps the old velocity 127; the next uses the new 64.
    EXPECT_EQ(sent[0].data2(), 127);
    EXPECT_EQ(sent[1].data2(), 64);
}

TEST_F(MetronomeTest, AfterBeingHeldUpTheBeatsStartAfreshInsteadOfCatchingUp)
{
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    // A modal box opened from the pump after the second click stays up for five seconds.
    t.clock.at(2.0, [this] { t.clock.advance(5.0); });
    stopAt(8.5);

    run();

    EXPECT_EQ(t.midiDevices.soundingNoteTimes(), (std::vector<double>{1.0, 2.0, 8.0, 9.0}));
}

TEST_F(MetronomeTest, WithoutOutputItWaitsForTheStopSilentlyAndWithoutBoxes)
{
    // OpenMidiOut is never called here, so there is no output port.
    stopAt(2.5);

    run();

    EXPECT_TRUE(t.midiDevices.events().empty());
    // Only the grey clear at the stop time is logged; no beat light ever comes on.
    EXPECT_EQ(timeline(), std::vector<std::string>{"2.50 grey"});
    EXPECT_TRUE(t.dialogs.shown().empty());
}

} // namespace
