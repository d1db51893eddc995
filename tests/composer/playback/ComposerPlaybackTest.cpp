/*
 * Runs ComposerPlayback on a test clock against a recording MIDI output and a RecordingView, and
 * checks what it sends and shows. The checks cover timing on a grid of 32 ticks a quarter, length
 * and velocity by letter, a channel per voice and channel 10 for clicks, ranges, loops, stopping
 * and step mode. They also cover a late pump, score changes mid-run and a failing output. The
 * checks after play() read a finished run. Calling PlayMelody again from a clock.at callback
 * during the run asks it to stop.
 */
#include "composer/playback/ComposerPlayback.h"
#include "composer/playback/PlaybackView.h"
#include "services/DeadlineSchedule.h"
#include "support/TestContext.h"
#include "support/VoiceText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Event = MidiRecorder::Event;

// A composer window as a run sees it: the bars and boxes a test sets, and a record of what
// the run showed, each with its time.
struct RecordingView : PlaybackView {
    explicit RecordingView(const Clock& clock) : clock(clock) {}

    void showPlaybackStarting() override { note("starting"); }
    void showStopRequested() override { note("stop requested"); }
    // Step runs log their own word, so a test can find the end of a step with timeOf.
    void showPlaybackEnded(bool stepMode) override { note(stepMode ? "ended one element" : "ended"); }
    void showProgress(std::int64_t tick, std::int64_t runLength) override
    {
        cursor.push_back({clock.now(), tick});
        lastRunLength = runLength;
    }
    void showCurrentElement(int number, int note) override { elements.push_back({number, note}); }
    // lit holds the keys lit now and must be empty after a run. keysLit keeps every key ever lit,
    // in order; in these tests the key is the note minus 36, such as 24 for 60 and 12 for 48.
    void lightKey(int key, bool on) override
    {
        if (on)
            lit.insert(key);
        else
            lit.erase(key);
        if (on)
            keysLit.push_back(key);
    }
    bool clickCounterShown() const override { return counterShown; }
    void showClickCount(int clicks) override { clickCount = clicks; }
    int voiceBar(VoiceIndex voice) const override { return bars[voice]; }
    bool metronomeOn() const override { return metronome; }
    int clickAttenuation() const override { return clickBar; }
    bool loopChecked() const override { return loop; }

    void note(const std::string& what) { log.push_back({clock.now(), what}); }
    // Gives the time of the first log entry with that word, or -1 if it never happened.
    double timeOf(const std::string& what) const
    {
        for (const auto& [time, entry] : log)
            if (entry == what)
                return time;
        return -1;
    }

    const Clock& clock;
    // These are the answers a run reads unless a test changes them: every voice bar at 2, no
    // metronome, no click attenuation, no loop and no counter.
    std::array<int, VoiceCount> bars{2, 2, 2, 2};
    bool metronome = false;
    int clickBar = 0;
    bool loop = false;
    bool counterShown = false;
    int clickCount = 0;
    std::vector<std::pair<double, std::string>> log;
    std::vector<std::pair<double, std::int64_t>> cursor;
    std::int64_t lastRunLength = 0;
    std::vector<std::pair<int, int>> elements;
    std::set<int> lit;
    std::vector<int> keysLit;
};

struct PlaybackTest : ::testing::Test {
    // The output is opened first so runs send to the recorder; a test that wants no output closes
    // it again.
    PlaybackTest() { EXPECT_TRUE(t.midi.OpenMidiOut(-1)); }

    void setVoices(std::array<const char*, VoiceCount> voices)
    {
        // Missing voices become empty texts, so a test lists only the voices it uses.
        for (int v = 0; v < VoiceCount; ++v)
            score.voices[v] = VoiceOf(voices[v] ? voices[v] : "");
    }
    // Seconds per tick at 32 ticks a quarter: at tempo 60 that is 60 / 60 / 32 = 0.03125.
    double period() const { return 60.0 / settings.Tempo / 32; }
    void play(int first = 0, int last = INT_MAX, bool oneElement = false)
    {
        // Clears what earlier setup sent, so only the run's messages are read.
        t.midiDevices.clear();
        playback.PlayMelody(first, last, oneElement, settings);
    }
    // Rounds to the nearest tick, so 0.96875 s at 0.03125 s a tick gives 31.
    int tickAt(double time) const { return int(std::lround(time / period())); }
    void clickWith(const ComposerMetronome& bar)
    {
        settings.metronome = bar;
        view.metronome = true;
    }

    // The notes sent, by tick: "0 on 1 60 96", "31 off 1 60", then "32 end". The closing
    // release of every key is left out where it releases nothing that sounds.
    std::vector<std::string> timeline() const
    {
        std::vector<std::string> lines;
        // Holds the (channel, key) pairs started and not yet released.
        std::set<std::pair<int, int>> sounding;
        const double end = view.timeOf("ended");
        for (const Event& e : t.midiDevices.messages()) {
            // Turns a MIDI note-on status 0x90..0x9F into channel 1..16; releases here are
            // note-ons with velocity 0.
            const int channel = e.status() - 0x8F;
            const std::pair<int, int> key{channel, e.data1()};
            const std::string tick = std::to_string(tickAt(e.time));
            if (e.data2() > 0) {
                sounding.insert(key);
                lines.push_back(tick + " on " + std::to_string(channel) + " " + std::to_string(e.data1()) + " "
                    + std::to_string(e.data2()));
            } else if (sounding.erase(key) > 0 || e.time < end) {
                lines.push_back(tick + " off " + std::to_string(channel) + " " + std::to_string(e.data1()));
            }
        }
        lines.push_back(std::to_string(tickAt(end)) + " end");
        return lines;
    }
    int releasesSent() const
    {
        int releases = 0;
        // Counts every velocity-0 message, the closing releases included.
        for (const Event& e : t.midiDevices.messages())
            releases += e.data2() == 0;
        return releases;
    }

    TestContext t;
    VoiceScore score;
    RecordingView view{t.clock};
    PlaybackSettings settings;
    ComposerPlayback playback{score, view, t.clock, t.midi};
};

// ---------------------------------------------------------------------------------------
// What plays when: one table of scores and settings with the notes they send, tick by tick.

struct TimelineCase {
    const char* name;
    std::array<const char*, VoiceCount> voices;
    std::vector<std::string> expected;
    // The range of elements to play; INT_MAX plays to the last element.
    int first = 0;
    int last = INT_MAX;
    std::optional<ComposerMetronome> metronome = {}; // clicking with this bar
    std::array<int, VoiceCount> bars = {2, 2, 2, 2};
    // The click attenuation; the cases 0, 30 and 120 give click velocities 120, 90 and 0.
    int clickBar = 0;
};

// Lets gtest print a case by its name.
void PrintTo(const TimelineCase& c, std::ostream* os)
{
    *os << c.name;
}

ComposerMetronome clicking(int beats, const char* accents, double unit, int startBeat)
{
    // The struct takes the index of the last beat, hence beats - 1.
    return ComposerMetronome{beats - 1, QString::fromLatin1(accents), unit, startBeat};
}

struct TimelineTest : PlaybackTest, ::testing::WithParamInterface<TimelineCase> {};

TEST_P(TimelineTest, NotesByTick)
{
    const TimelineCase& c = GetParam();
    setVoices(c.voices);
    if (c.metronome)
        clickWith(*c.metronome);
    // Bars other than 2 change velocity: a soprano bar at 98 plays the soprano at velocity 2.
    view.bars = c.bars;
    view.clickBar = c.clickBar;

    // FourBeatsFromTheThird starts at beat index 2 of abbb, so its clicks at ticks 0, 32, 64 and
    // 96 are b, b, a, b, keys 36, 36, 81, 36. EighthBeatsInThrees has 16-tick beats, each click
    // let go after 15. StartBeatAboveTheBeatsNeverClicks starts at index 5 of a two-beat bar and
    // never clicks.
    play(c.first, c.last);

    // Ranges end on the last tick of their last element. RangeJoinsALowerNoteHeldFromBefore plays
    // six quarters from element 3 and ends at 6 × 32 − 1 = 191; the contralto's 50, which began
    // before the range, is let go there too. MelodiesPast32767Ticks runs three elements of 400 ×
    // 32 = 12800 ticks each, to tick 38400.
    EXPECT_EQ(timeline(), c.expected);
    // No box may appear, and Play must report false once the run is over.
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_FALSE(playback.Play());
}

// Letters set length and velocity. n plays at 96, sounds a quarter for ticks 0..30 and lets go at
// 31. s plays at 118 for 5 ticks, so a sixteenth, only 8 ticks long, sends nothing. t plays at 98
// and lets go at 15, halfway. a plays at 125. Voices use channels 1 to 4, and clicks use channel
// 10 at 120, sent before the voices at the same tick. Elements of length 0 are skipped.
INSTANTIATE_TEST_SUITE_P(Table, TimelineTest, ::testing::Values(
    TimelineCase{"QuarterSoundsThirtyOneTicks", {"60/1/n"},
        {"0 on 1 60 96", "31 off 1 60", "32 end"}},
    TimelineCase{"StaccatoQuarterSoundsFiveTicks", {"60/1/s"},
        {"0 on 1 60 118", "5 off 1 60", "32 end"}},
    TimelineCase{"StaccatoSixteenthIsSilent", {"60/0.25/s"},
        {"8 end"}},
    TimelineCase{"AppoggiatoHalfItsLength", {"60/1/t"},
        {"0 on 1 60 98", "15 off 1 60", "32 end"}},
    TimelineCase{"AccentAndEachVoiceOnItsChannel", {"60/1/a", "48/1/n", "43/1/n", "36/1/n"},
        {"0 on 1 60 125", "0 on 2 48 96", "0 on 3 43 96", "0 on 4 36 96",
            "31 off 1 60", "31 off 2 48", "31 off 3 43", "31 off 4 36", "32 end"}},
    TimelineCase{"BarAtItsEndPlaysVelocityTwo", {"60/1/n", "48/1/a"},
        {"0 on 1 60 2", "0 on 2 48 125", "31 off 1 60", "31 off 2 48", "32 end"},
        0, INT_MAX, {}, {98, 2, 2, 2}},
    TimelineCase{"RepeatedNotesAreSeparatedAndRestsKeepSilence", {"60/0.5/n 00/0.5/p 60/0.5/n"},
        {"0 on 1 60 96", "15 off 1 60", "32 on 1 60 96", "47 off 1 60", "48 end"}},
    TimelineCase{"FourBeatsFromTheThird", {"00/4/p"},
        {"0 on 10 36 120", "31 off 10 36", "32 on 10 36 120", "63 off 10 36",
            "64 on 10 81 120", "95 off 10 81", "96 on 10 36 120", "127 off 10 36", "128 end"},
        0, INT_MAX, clicking(4, "abbb", 1.0, 2)},
    TimelineCase{"EighthBeatsInThrees", {"00/1.5/p"},
        {"0 on 10 81 120", "15 off 10 81", "16 on 10 36 120", "31 off 10 36",
            "32 on 10 36 120", "47 off 10 36", "48 end"},
        0, INT_MAX, clicking(3, "abb", 0.5, 0)},
    TimelineCase{"ClickBarAtItsLeftEndIsSilent", {"00/1/p"},
        {"0 off 10 81", "31 off 10 81", "32 end"},
        0, INT_MAX, clicking(1, "a", 1.0, 0), {2, 2, 2, 2}, 120},
    TimelineCase{"ClickVolumeAndMetronomeBeforeTheVoices", {"60/1/n"},
        {"0 on 10 81 90", "0 on 1 60 96", "31 off 10 81", "31 off 1 60", "32 end"},
        0, INT_MAX, clicking(1, "a", 1.0, 0), {2, 2, 2, 2}, 30},
    TimelineCase{"StartBeatAboveTheBeatsNeverClicks", {"60/1/n"},
        {"0 on 1 60 96", "31 off 1 60", "32 end"},
        0, INT_MAX, clicking(2, "ab", 1.0, 5)},
    TimelineCase{"RangeJoinsALowerNoteHeldFromBefore",
        {"60/1/n 62/1/n 64/1/n 65/1/n 67/1/n 69/1/n 71/1/n 72/1/n 74/1/n 76/1/n", "48/1/n 50/8/n"},
        {"0 on 1 65 96", "0 on 2 50 96", "31 off 1 65", "32 on 1 67 96", "63 off 1 67",
            "64 on 1 69 96", "95 off 1 69", "96 on 1 71 96", "127 off 1 71", "128 on 1 72 96",
            "159 off 1 72", "160 on 1 74 96", "191 off 2 50", "191 off 1 74", "191 end"},
        3, 8},
    TimelineCase{"RangeFromTheFirstElementKeepsTheStartBeat", {"60/1/n 62/1/n 64/1/n"},
        {"0 on 10 36 120", "0 on 1 60 96", "31 off 10 36", "31 off 1 60",
            "32 on 10 81 120", "32 on 1 62 96", "63 off 10 81", "63 off 1 62", "63 end"},
        0, 1, clicking(2, "ab", 1.0, 1)},
    TimelineCase{"RangeLaterInTheBarCarriesTheBeatOn", {"60/1/n 62/1/n 64/1/n"},
        {"0 on 10 36 120", "0 on 1 62 96", "31 off 10 36", "31 off 1 62",
            "32 on 10 81 120", "32 on 1 64 96", "63 off 10 81", "63 off 1 64", "63 end"},
        1, 2, clicking(2, "ab", 1.0, 0)},
    TimelineCase{"TheLongestVoiceEndsTheMelody", {"60/1/n", "48/2/n"},
        {"0 on 1 60 96", "0 on 2 48 96", "31 off 1 60", "63 off 2 48", "64 end"}},
    TimelineCase{"ZeroLengthElementsTakeNoTime", {"60/0/n 62/1/n 64/0/n"},
        {"0 on 1 62 96", "31 off 1 62", "32 end"}},
    TimelineCase{"RangePastTheSopranoIsCut", {"60/1/n 62/1/n 64/1/n"},
        {"0 on 1 62 96", "31 off 1 62", "32 on 1 64 96", "63 off 1 64", "63 end"},
        1, 9},
    TimelineCase{"RangeStartingPastTheSopranoPlaysNothing", {"60/1/n 62/1/n 64/1/n"},
        {"0 end"},
        5, 9},
    TimelineCase{"VoiceEndingBeforeTheRangeStaysSilent", {"60/1/n 62/1/n 64/1/n 65/1/n", "48/1/n"},
        {"0 on 1 64 96", "31 off 1 64", "32 on 1 65 96", "63 off 1 65", "63 end"},
        2, 3},
    TimelineCase{"RangeStartingOnATripletsThirdKeepsItsCorrection",
        {"60/1/n 62/0.333333333333333/n 64/0.333333333333333/n 65/0.333333333333333/n 67/1/n"},
        {"0 on 1 65 96", "9 off 1 65", "10 on 1 67 96", "41 off 1 67", "41 end"},
        3, 4},
    TimelineCase{"MelodiesPast32767Ticks", {"60/400/n 62/400/n 64/400/n"},
        {"0 on 1 60 96", "12799 off 1 60", "12800 on 1 62 96", "25599 off 1 62",
            "25600 on 1 64 96", "38399 off 1 64", "38400 end"}}),
    [](const ::testing::TestParamInfo<TimelineCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Time, stopping and what the window sees.

TEST_F(PlaybackTest, TicksFallOnTheTempoGridAndTheMarkerFollowsThem)
{
    setVoices({"60/1/n"});

    play();

    const std::vector<Event> sent = t.midiDevices.messages();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0].time, 0.0);
    EXPECT_EQ(sent[1].time, 0.96875) << "31 ticks of 31.25 ms at tempo 60";
    // The marker shows ticks 0..31, one per period, so tick 16 falls at 16 × 0.03125 = 0.5 s; the
    // run then ends at 1.0 s.
    ASSERT_EQ(view.cursor.size(), 32u);
    EXPECT_EQ(view.cursor.front(), (std::pair<double, std::int64_t>{0.0, 0}));
    EXPECT_EQ(view.cursor[16], (std::pair<double, std::int64_t>{0.5, 16}));
    EXPECT_EQ(view.cursor.back().second, 31);
    EXPECT_EQ(view.lastRunLength, 32);
    EXPECT_EQ(view.elements, (std::vector<std::pair<int, int>>{{1, 60}}));
    // Key 24 is note 60, lit once, and it is dark again by the end.
    EXPECT_EQ(view.keysLit, std::vector<int>{24});
    EXPECT_TRUE(view.lit.empty());
    EXPECT_EQ(view.timeOf("starting"), 0.0);
    EXPECT_EQ(view.timeOf("ended"), 1.0);
}

TEST_F(PlaybackTest, ActiveVoiceShowsItsElementsAsTheyBegin)
{
    setVoices({"60/1/n 62/1/n", "48/0.5/n 00/0.5/p 50/1/n"});
    // The element numbers shown start at 1 and come only from the active voice, here the
    // contralto; a rest shows as note 0.
    score.VoceAtt = Contralto;

    play();

    EXPECT_EQ(view.elements, (std::vector<std::pair<int, int>>{{1, 48}, {2, 0}, {3, 50}}));
}

TEST_F(PlaybackTest, StopAnswersAtOnceEndsAtTheNextTickAndReleasesEveryNote)
{
    setVoices({"60/4/n", "48/4/n"});
    t.clock.at(0.51, [this] { playback.PlayMelody(0, INT_MAX, false, settings); });

    play();

    const double stopped = view.timeOf("stop requested");
    // Tick 16 comes at 0.5 s and tick 17 at 0.53125 s, so the request at 0.51 s is seen at 0.53125
    // s.
    EXPECT_EQ(stopped, 17 * period()) << "the click is seen at the pump after tick 16";
    EXPECT_EQ(view.timeOf("ended"), stopped) << "tick 17 is not played";
    EXPECT_EQ(view.cursor.size(), 17u);
    EXPECT_EQ(releasesSent(), 240) << "notes 36..95 on channels 1-4";
    EXPECT_TRUE(view.lit.empty());
    EXPECT_FALSE(playback.Play());
}

TEST_F(PlaybackTest, WholeMelodyLoopsAfterAHalfSecondPause)
{
    setVoices({"60/1/n"});
    view.loop = true;
    t.clock.at(2.6, [this] { playback.PlayMelody(0, INT_MAX, false, settings); });

    play();

    // A pass of one quarter lasts 1 s and the pause 0.5 s, so the passes start at 0, 1.5 and 3.0
    // s.
    EXPECT_EQ(t.midiDevices.soundingNoteTimes(), (std::vector<double>{0.0, 1.5, 3.0}));
}

TEST_F(PlaybackTest, LoopedRangeReleasesWhatStillSoundsBeforeThePause)
{
    setVoices({"60/1/n 62/1/n", "48/4/n"});
    view.loop = true;
    t.clock.at(1.6, [this] { playback.PlayMelody(0, INT_MAX, false, settings); });

    // The range is the soprano's first element only, while the contralto's four-beat note starts
    // with it and would still sound at the pass end.
    play(0, 0);

    const double passEnd = 31 * period();
    std::vector<std::string> atPassEnd;
    for (const Event& e : t.midiDevices.messages())
        if (e.time == passEnd)
            atPassEnd.push_back(std::to_string(e.status() - 0x8F) + " " + std::to_string(e.data1()) + " "
                + std::to_string(e.data2()));
    // The range's last note and the held contralto note are both let go at tick 31, before the
    // half-second pause.
    EXPECT_EQ(atPassEnd, (std::vector<std::string>{"1 60 0", "2 48 0"}));
    EXPECT_EQ(t.midiDevices.soundingNoteTimes(), (std::vector<double>{0.0, 0.0, passEnd + 0.5, passEnd + 0.5}));
}

TEST_F(PlaybackTest, LoopingClickIsReleasedBeforeEachPause)
{
    setVoices({"00/1.5/p"});
    clickWith(clicking(1, "a", 1.0, 0));
    view.loop = true;
    t.clock.at(1.6, [this] { playback.PlayMelody(0, 0, false, settings); });

    play(0, 0);

    // The pass ends halfway through the second beat; the next pass starts at 2 s.
    std::vector<std::string> clicks;
    // 0x99 is a note-on on channel 10, the click channel; only the first pass, before 2 s, is
    // kept.
    for (const Event& e : t.midiDevices.messages())
        if (e.status() == 0x99 && e.time < 2.0)
            clicks.push_back(std::to_string(tickAt(e.time)) + (e.data2() ? " on" : " off"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"0 on", "31 off", "32 on", "48 off"}));
}

// ---------------------------------------------------------------------------------------
// The metronome's switch turned during a run: read at every tick, with the beats counted
// while it is off.

struct SwitchCase {
    const char* name;
    const char* soprano;
    ComposerMetronome bar;
    bool onAtStart;
    std::vector<std::pair<double, bool>> switches; // (tick, on): turned at that moment
    std::vector<std::string> expected;
    bool loop = false;
    double stopAt = 0; // the tick at which Play is pressed again; 0: never
    int first = 0;
    int last = INT_MAX;
};

void PrintTo(const SwitchCase& c, std::ostream* os)
{
    *os << c.name;
}

struct MetronomeSwitchTest : PlaybackTest, ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MetronomeSwitchTest, ClicksFollowTheSwitch)
{
    const SwitchCase& c = GetParam();
    setVoices({c.soprano});
    settings.metronome = c.bar;
    view.metronome = c.onAtStart;
    view.loop = c.loop;
    for (const auto& [tick, on] : c.switches)
        t.clock.at(tick * period(), [this, on = on] { view.metronome = on; });
    if (c.stopAt > 0)
        t.clock.at(c.stopAt * period(), [this] { playback.PlayMelody(0, INT_MAX, false, settings); });

    // In OnMidRunClicksFromTheNextBeatInStep the beats are counted while the switch is off. So the
    // switch at 40.5 first clicks at tick 64, the first beat of the second bar, with the accent a.
    // In the loop cases a 64-tick pass and a 16-tick pause start the second pass at 80, and
    // pressing Play at 120.5 ends the run at 121.
    play(c.first, c.last);

    EXPECT_EQ(timeline(), c.expected);
}

// In OffAndOnWithinABeatWaitsForTheNextBeat, turning the switch off at 40.5 lets go at tick 41 of
// the click started at 32. Turning it on at 50.5 clicks nothing until the next beat at 64.
INSTANTIATE_TEST_SUITE_P(Table, MetronomeSwitchTest, ::testing::Values(
    // the click of the third beat is let go of at once, and the fourth and fifth stay silent
    SwitchCase{"OffMidBeatSilencesFromTheNextTick", "00/5/p", clicking(4, "abbb", 1.0, 0), true, {{80.5, false}},
        {"0 on 10 81 120", "31 off 10 81", "32 on 10 36 120", "63 off 10 36", "64 on 10 36 120", "81 off 10 36",
            "160 end"}},
    // counted from the start while off: the first click is the next bar's accent
    SwitchCase{"OnMidRunClicksFromTheNextBeatInStep", "00/4/p", clicking(2, "ab", 1.0, 0), false, {{40.5, true}},
        {"64 on 10 81 120", "95 off 10 81", "96 on 10 36 120", "127 off 10 36", "128 end"}},
    SwitchCase{"OffAndOnWithinABeatWaitsForTheNextBeat", "00/4/p", clicking(2, "ab", 1.0, 0), true,
        {{40.5, false}, {50.5, true}},
        {"0 on 10 81 120", "31 off 10 81", "32 on 10 36 120", "41 off 10 36", "64 on 10 81 120", "95 off 10 81",
            "96 on 10 36 120", "127 off 10 36", "128 end"}},
    // the range begins on the second beat of the bar, its second element on the first
    SwitchCase{"RangeStartedOffIsCountedFromItsPlaceInTheBar", "60/1/n 62/1/n 64/1/n 65/1/n",
        clicking(2, "ab", 1.0, 0), false, {{10.5, true}},
        {"0 on 1 62 96", "31 off 1 62", "32 on 10 81 120", "32 on 1 64 96", "63 off 10 81", "63 off 1 64",
            "64 on 10 36 120", "64 on 1 65 96", "95 off 10 36", "95 off 1 65", "95 end"},
        false, 0, 1, 3},
    // the second pass begins half a second (16 ticks) after the first ends at tick 64
    SwitchCase{"LoopKeepsTheSwitchOff", "00/2/p", clicking(2, "ab", 1.0, 0), true, {{40.5, false}},
        {"0 on 10 81 120", "31 off 10 81", "32 on 10 36 120", "41 off 10 36", "121 end"},
        true, 120.5},
    SwitchCase{"LoopKeepsTheSwitchOn", "00/2/p", clicking(2, "ab", 1.0, 0), false, {{10.5, true}},
        {"32 on 10 36 120", "63 off 10 36", "80 on 10 81 120", "111 off 10 81", "112 on 10 36 120",
            "121 off 10 36", "121 end"},
        true, 120.5}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

struct HoldCase {
    const char* name;
    // hold is how many seconds the clock jumps inside the pump; secondNote is when the second
    // element must start.
    double hold;
    double secondNote;
};

void PrintTo(const HoldCase& c, std::ostream* os)
{
    *os << c.name;
}

struct HeldPumpTest : PlaybackTest, ::testing::WithParamInterface<HoldCase> {};

TEST_P(HeldPumpTest, ShortDelaysCatchUpLongHoldsRestartTheGrid)
{
    setVoices({"60/0.5/n 62/0.5/n"});
    // A box opened from the pump after tick 3 stays up for `hold` seconds.
    t.clock.at(0.1, [this] { t.clock.advance(GetParam().hold); });

    play();

    const std::vector<double> notes = t.midiDevices.soundingNoteTimes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_DOUBLE_EQ(notes[1], GetParam().secondNote);
    // The grid is restarted only past HeldUpLateness, and then no two marker updates may come less
    // than a period apart.
    if (GetParam().hold > HeldUpLateness) {
        for (std::size_t i = 1; i < view.cursor.size(); ++i)
            EXPECT_GE(view.cursor[i].first - view.cursor[i - 1].first, period() - 1e-9) << "tick " << i;
    }
}

// With a one-second hold from 0.1 s, tick 4 falls at 1.125 s, 36 periods in. Tick 16, where the
// second eighth begins, follows 12 periods later at 1.5 s.
INSTANTIATE_TEST_SUITE_P(Table, HeldPumpTest, ::testing::Values(
    // tick 4 comes 50 ms late; the grid stays, so element 2 starts on time
    HoldCase{"FiftyMilliseconds", 0.05, 0.5},
    // tick 4 comes at 1.125 s; tick 16 twelve periods later, never a burst
    HoldCase{"OneSecond", 1.0, 1.125 + 12 * 0.03125}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return info.param.name; });

TEST_F(PlaybackTest, StepModePlaysOneElementOfTheActiveVoiceAndReleasesIt)
{
    setVoices({"60/1/n 62/1/n", "48/1/n 50/0.5/n 52/1/n"});
    score.VoceAtt = Contralto;
    settings.StepMode = true;
    clickWith(clicking(2, "ab", 1.0, 0));

    t.midiDevices.clear();
    // Elements 1..1 in step mode play the contralto's second element, 50 for half a quarter. It
    // sounds 16 ticks and is let go at tick 15, and the metronome, though on, adds no click.
    playback.PlayMelody(1, 1, true, settings);

    std::vector<std::string> lines;
    for (const Event& e : t.midiDevices.messages())
        lines.push_back(std::to_string(tickAt(e.time)) + " " + std::to_string(e.status() - 0x8F) + " "
            + std::to_string(e.data1()) + " " + std::to_string(e.data2()));
    EXPECT_EQ(lines, (std::vector<std::string>{"0 2 50 96", "15 2 50 0"}));
    EXPECT_EQ(view.timeOf("ended one element"), 15 * period()) << "no sleep after the element's last tick";
    EXPECT_EQ(view.elements, (std::vector<std::pair<int, int>>{{2, 50}}));
}

TEST_F(PlaybackTest, ResetDuringARunStopsItWithoutReadingTheClearedLists)
{
    setVoices({"60/1/n 62/1/n 64/1/n", "48/3/n"});
    // At 0.5 s the run is asked to stop and the score is cleared in the same callback; the run
    // still ends at tick 16 without reading the emptied voices.
    t.clock.at(0.5, [this] {
        playback.PlayMelody(0, INT_MAX, false, settings);
        ClearScore(score);
    });

    play();

    EXPECT_EQ(t.midiDevices.soundingNoteTimes(), (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(view.timeOf("ended"), 16 * period());
}

TEST_F(PlaybackTest, ElementDeletedDuringARunEndsItsVoiceThere)
{
    setVoices({"60/1/n 62/1/n 64/1/n", "48/3/n"});
    // Removing the soprano's third element at 0.5 s ends the soprano after 62, while the
    // contralto's three beats still run to tick 96.
    t.clock.at(0.5, [this] { RemoveNoteFromVoice(score.voices[Soprano], 2); });

    play();

    EXPECT_EQ(timeline(), (std::vector<std::string>{"0 on 1 60 96", "0 on 2 48 96", "31 off 1 60",
                              "32 on 1 62 96", "63 off 1 62", "95 off 2 48", "96 end"}));
}

TEST_F(PlaybackTest, WithoutOutputTheRunGoesOnSilentlyWithoutBoxes)
{
    // The constructor opened the output; closing it and clearing the record leaves the run nothing
    // to send.
    t.midi.CloseMidiOut();
    t.midiDevices.clear();
    setVoices({"60/1/n", "48/1/n"});
    clickWith(clicking(2, "ab", 1.0, 0));

    play();

    EXPECT_TRUE(t.midiDevices.events().empty());
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(view.cursor.size(), 32u);
    EXPECT_EQ(view.keysLit, (std::vector<int>{24, 12}));
    EXPECT_TRUE(view.lit.empty());
    EXPECT_EQ(view.timeOf("ended"), 1.0);

    // Silencing with no output open shows no box either.
    playback.SilenceAllNotes();
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(PlaybackTest, ARefusingDeviceShowsOneBoxAndTheRunEndsAsIfStopped)
{
    setVoices({"60/1/n 62/1/n", "48/2/n"});
    // Every message is refused, so the first note-on fails. The test expects one box naming the
    // ShortMsg operation, a stop request at time 0 and an end one tick later.
    t.midiDevices.refuseMessages(midi_result::Failed);

    play();

    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages().front().startsWith("Operation:ShortMsg\r\n"));
    EXPECT_EQ(view.timeOf("stop requested"), 0.0);
    EXPECT_EQ(view.timeOf("ended"), period());
    EXPECT_EQ(t.midiDevices.messages().size(), 0u) << "the refused message is the only one tried";
    EXPECT_TRUE(view.lit.empty());

    // A later silencing tries the device afresh, and again tells of a refusal once.
    playback.SilenceAllNotes();
    EXPECT_EQ(t.dialogs.messages().size(), 2);
}

TEST_F(PlaybackTest, ClickSoundingAtTheEndIsReleased)
{
    setVoices({"60/0.5/n"});
    clickWith(clicking(1, "a", 1.0, 0));

    play();

    // The click lasts 31 ticks but the melody only 16, so the click is let go at the end, tick 16.
    EXPECT_EQ(timeline(), (std::vector<std::string>{"0 on 10 81 120", "0 on 1 60 96", "15 off 1 60",
                              "16 off 10 81", "16 end"}));
}

TEST_F(PlaybackTest, ClickCounterCountsClicksWhileShownAcrossPasses)
{
    setVoices({"00/2/p"});
    clickWith(clicking(2, "ab", 1.0, 0));
    view.counterShown = true;
    view.loop = true;
    t.clock.at(5.1, [this] { playback.PlayMelody(0, INT_MAX, false, settings); });

    play();

    // Passes of 2 s plus a 0.5 s pause start at 0, 2.5 and 5.0 s, and the stop at 5.1 s leaves one
    // click in the third pass.
    EXPECT_EQ(view.clickCount, 5) << "two clicks in each of two passes and one in the third";
}

TEST_F(PlaybackTest, SilenceCurrentNotesReleasesTheLastNoteOfEachVoiceAfterTheRun)
{
    setVoices({"60/1/n", "00/1/p", "55/1/n"});
    play();
    t.midiDevices.clear();

    // Called after the run has ended, it lets go of the last element of each voice that holds a
    // note.
    playback.SilenceCurrentNotes();

    std::vector<std::string> released;
    for (const Event& e : t.midiDevices.messages())
        released.push_back(std::to_string(e.status() - 0x8F) + " " + std::to_string(e.data1()) + " "
            + std::to_string(e.data2()));
    EXPECT_EQ(released, (std::vector<std::string>{"1 60 0", "3 55 0"})) << "a rest has nothing to release";
}

} // namespace
