/*
 * Tests SystemMidiDevices through MidiOut, with TestContext's dialogs recording every message box.
 * A table of broken synthesizer setups must each fail to open with an "Operation:Open" box that
 * holds given words, after which a note-on gives an InvalidHandle box. The device list must name
 * ids -1 up to count-1 and reject count. A setup whose first driver fails must open through the
 * next one and report only a bad message.
 */
#include "platform/desktop/FluidSynthEngine.h"
#include "platform/desktop/SystemMidiDevices.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

// Builds the text of a MIDI error box as the dialogs record it: the operation line, CRLF, then the
// standard error text for the code.
QString box(const char* operation, int code)
{
    return QStringLiteral("Operation:") + operation + "\r\n" + standardMidiErrorText(code);
}

// The program's own devices, on whatever this machine has. The built-in synthesizer is made to
// fail in the ways a desktop can: each failure must say what to do about it.
struct SynthFailureCase {
    const char* name;
    SynthSetup setup;
    QStringList wordsInBox;
};

void PrintTo(const SynthFailureCase& c, std::ostream* os) { *os << c.name; }

class SystemSynthFailureTest : public ::testing::TestWithParam<SynthFailureCase> {};

TEST_P(SystemSynthFailureTest, OpenFailsWithAnActionableBox)
{
    const SynthFailureCase& c = GetParam();
    TestContext t;
    SystemMidiDevices devices(c.setup);
    MidiOut midi(t.state.midi, t.state.language, t.dialogs, devices);

    EXPECT_FALSE(midi.OpenMidiOut(-1));
    midi.NoteOn(1, 60, 100);

    // The failed open leaves the handle at zero, so the note-on is refused and raises the second
    // box.
    EXPECT_EQ(t.state.midi.MidiOutHandle, 0);
    const QStringList boxes = t.dialogs.messages();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].startsWith("Operation:Open\r\n")) << boxes[0].toStdString();
    for (const QString& words : c.wordsInBox)
        EXPECT_TRUE(boxes[0].contains(words)) << boxes[0].toStdString();
    EXPECT_EQ(boxes[1], box("ShortMsg", midi_result::InvalidHandle));
}

INSTANTIATE_TEST_SUITE_P(Synth, SystemSynthFailureTest,
    ::testing::Values(
        SynthFailureCase{"NoSoundfont", {{"/nowhere/default-GM.sf2", "/nowhere/TimGM6mb.sf2"}, {"sdl2"}},
            {"/nowhere/default-GM.sf2 or /nowhere/TimGM6mb.sf2", "timgm6mb-soundfont"}}));

TEST(SystemMidiDevices, ListsTheSynthesizerTwiceThenTheSequencerPorts)
{
    SystemMidiDevices devices;
    const int count = devices.count();

    ASSERT_GE(count, 1);
    EXPECT_TRUE(devices.name(-1).has_value());
    EXPECT_TRUE(devices.name(0).has_value());
    // Ids 1 to count-1 need non-empty names. Id count is one past the list, so it has no name and
    // fails to open with BadDeviceId.
    for (int id = 1; id < count; ++id)
        EXPECT_FALSE(devices.name(id).value_or("").isEmpty());
    EXPECT_FALSE(devices.name(count).has_value());
    EXPECT_EQ(devices.open(count).result, midi_result::BadDeviceId);
}

TEST(SystemMidiDevices, SynthesizerPlaysThroughTheFirstDriverThatOpens)
{
    // The tests run SDL with its silent dummy driver, so a driver opens on any machine.
    TestContext t;
    SystemMidiDevices devices({generalMidiSoundfonts(), {"no-such-driver", "sdl2"}});
    MidiOut midi(t.state.midi, t.state.language, t.dialogs, devices);

    ASSERT_TRUE(midi.OpenMidiOut(-1));
    midi.ProgramChange(19, 0);
    midi.NoteOn(1, 60, 100);
    midi.NoteOn(10, 76, 127);
    EXPECT_EQ(midi.ResetOutput(), midi_result::Ok);
    midi.NoteOff(1, 60);
    ASSERT_TRUE(midi.OpenMidiOut(0));
    // Note number 200 does not fit a 7-bit MIDI data byte; this is the one send that must raise a
    // box, BadMessage.
    midi.NoteOn(1, 200, 100);
    midi.CloseMidiOut();

    EXPECT_EQ(t.state.midi.MidiOutHandle, 0);
    EXPECT_EQ(t.dialogs.messages(), QStringList(box("ShortMsg", midi_result::BadMessage)));
}

} // namespace
