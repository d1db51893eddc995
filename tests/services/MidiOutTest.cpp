/*
 * Checks MidiOut against the recording device in TestContext: how each call packs a short message
 * into one 32-bit word, which failures show a dialog box, what becomes of the output handle when
 * an open or close is refused, and the timed log of open, close and reset events. The
 * parameterized suite runs one call per case on device -1 and compares the single recorded word.
 * The fixture tests start from a fresh context, so each begins with no output open and an empty
 * dialog list.
 */
#include "platform/MidiDevices.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Event = MidiRecorder::Event;

// Builds the expected text of an error box: "Operation:" and the operation name, a CRLF, then the
// standard text for the result code, e.g. box("Open", midi_result::PortGone).
QString box(const char* operation, int code)
{
    return QStringLiteral("Operation:") + operation + "\r\n" + standardMidiErrorText(code);
}

// call only names the case in test output through PrintTo; send makes the call on the output;
// packed is the one word the device must receive.
struct PackingCase {
    const char* call;
    std::function<void(MidiOut&)> send;
    std::uint32_t packed;
};

void PrintTo(const PackingCase& c, std::ostream* os) { *os << c.call; }

class MidiOutPackingTest : public ::testing::TestWithParam<PackingCase> {};

// NoteOn(1, 60, 100) gives status 0x90 plus channel 1 less one, then 60 = 0x3C, then 100 = 0x64,
// so 0x643C90. NoteOff(10, 76) sends status 0x99 with velocity 0. ProgramChange(16, 0) gives
// 0x0010C0: program 16 in the data byte and channel 0 in the status.
TEST_P(MidiOutPackingTest, SendsStatusLowByteFirstAndNothingInTheFourthByte)
{
    TestContext t;
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));

    GetParam().send(t.midi);

    const auto sent = t.midiDevices.messages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, GetParam().packed);
    EXPECT_EQ(sent[0].device, -1);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Messages, MidiOutPackingTest,
    ::testing::Values(PackingCase{"NoteOn(1, 60, 100)", [](MidiOut& m) { m.NoteOn(1, 60, 100); }, 0x643C90},
        PackingCase{"NoteOn(1, 69, 100)", [](MidiOut& m) { m.NoteOn(1, 69, 100); }, 0x644590},
        PackingCase{"NoteOn(16, 127, 127)", [](MidiOut& m) { m.NoteOn(16, 127, 127); }, 0x7F7F9F},
        PackingCase{"NoteOff(10, 76)", [](MidiOut& m) { m.NoteOff(10, 76); }, 0x004C99},
        PackingCase{"ProgramChange(16, 0)", [](MidiOut& m) { m.ProgramChange(16, 0); }, 0x0010C0},
        PackingCase{"ProgramChange(0, 3)", [](MidiOut& m) { m.ProgramChange(0, 3); }, 0x0000C3},
        // Data values are not masked: a caller's overflow reaches the next byte.
        PackingCase{"SendShortMsg(0x90, 200, 1)", [](MidiOut& m) { m.SendShortMsg(0x90, 200, 1); }, 0x01C890}));

struct MidiOutTest : ::testing::Test {
    TestContext t;
};

// With no output open, each note call shows its own InvalidHandle box, program changes show none,
// and nothing reaches the device; ResetOutput reports the same code.
TEST_F(MidiOutTest, WithoutOutputEveryNoteShowsItsBoxAndProgramChangesAreSilent)
{
    t.midi.NoteOn(1, 60, 100);
    t.midi.ProgramChange(5, 0);
    t.midi.NoteOff(1, 60);
    t.midi.ProgramChange(6, 1);

    EXPECT_EQ(t.dialogs.messages(),
        QStringList({box("ShortMsg", midi_result::InvalidHandle), box("ShortMsg", midi_result::InvalidHandle)}));
    EXPECT_EQ(t.state.midi.LastShortMsgResult, midi_result::InvalidHandle);
    EXPECT_TRUE(t.midiDevices.events().empty());
    EXPECT_EQ(t.midi.ResetOutput(), midi_result::InvalidHandle);
}

// The failed opens still close device 0 first (the Close event), and the handle ends at 0. A
// device id the fake does not have gives BadDeviceId rather than the refusal code.
TEST_F(MidiOutTest, RefusedOpenLeavesNoOutput)
{
    ASSERT_TRUE(t.midi.OpenMidiOut(0));
    t.midiDevices.refuseOpen(midi_result::PortGone);

    EXPECT_FALSE(t.midi.OpenMidiOut(-1));
    EXPECT_FALSE(t.midi.OpenMidiOut(7)); // no such device

    EXPECT_EQ(t.state.midi.MidiOutHandle, 0);
    EXPECT_EQ(t.dialogs.messages(),
        QStringList({box("Open", midi_result::PortGone), box("Open", midi_result::BadDeviceId)}));
    EXPECT_EQ(t.midiDevices.events(), (std::vector<Event>{{Event::Open, 0, 0, 0}, {Event::Close, 0, 0, 0}}));
}

// After the refused close the old handle stays in use, so the first note still goes to device -1.
// Opening device 0 tries that close again and shows a second box, yet the switch happens and the
// next note goes to device 0.
TEST_F(MidiOutTest, RefusedCloseKeepsTheHandleButTheNextOpenStillSwitches)
{
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    const int handle = t.state.midi.MidiOutHandle;
    t.midiDevices.refuseClose(midi_result::Failed);

    t.midi.CloseMidiOut();
    EXPECT_EQ(t.state.midi.MidiOutHandle, handle);
    t.midi.NoteOn(1, 60, 100);
    EXPECT_TRUE(t.midi.OpenMidiOut(0));
    t.midi.NoteOn(1, 62, 100);

    EXPECT_NE(t.state.midi.MidiOutHandle, 0);
    EXPECT_EQ(t.dialogs.messages(), QStringList({box("Close midi error: ", midi_result::Failed),
                                        box("Close midi error: ", midi_result::Failed)}));
    EXPECT_EQ(t.midiDevices.openedDevices(), (std::vector<int>{-1, 0}));
    const auto sent = t.midiDevices.messages();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].device, -1);
    EXPECT_EQ(sent[1].device, 0);
}

// A refused NoteOn or NoteOff shows one box each and records nothing; the refused ProgramChange
// shows no box. Once messages are accepted again, LastShortMsgResult goes back to Ok and no new
// box appears.
TEST_F(MidiOutTest, EveryRefusedMessageShowsOneBoxAndIsNotRetried)
{
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    t.midiDevices.refuseMessages(midi_result::BadMessage);

    t.midi.NoteOn(1, 60, 100);
    t.midi.NoteOff(1, 60);
    t.midi.ProgramChange(3, 0);

    EXPECT_EQ(t.dialogs.messages(),
        QStringList({box("ShortMsg", midi_result::BadMessage), box("ShortMsg", midi_result::BadMessage)}));
    EXPECT_EQ(t.state.midi.LastShortMsgResult, midi_result::BadMessage);
    EXPECT_TRUE(t.midiDevices.messages().empty());

    t.midiDevices.refuseMessages(midi_result::Ok);
    t.midi.NoteOn(1, 60, 100);
    EXPECT_EQ(t.state.midi.LastShortMsgResult, midi_result::Ok);
    EXPECT_EQ(t.dialogs.messages().size(), 2);
}

// Reopening the open device closes it first at the advanced time 1.5, and the reset goes to the
// new handle. The second CloseMidiOut finds the handle at 0 and logs no event, which is why the
// log holds just two Close entries.
TEST_F(MidiOutTest, OpeningTheOpenDeviceClosesItFirstAndResetGoesToIt)
{
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    const int firstHandle = t.state.midi.MidiOutHandle;
    t.clock.advance(1.5);
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    EXPECT_EQ(t.midi.ResetOutput(), midi_result::Ok);
    t.midi.CloseMidiOut();
    t.midi.CloseMidiOut();

    EXPECT_NE(firstHandle, 0);
    EXPECT_EQ(t.state.midi.MidiOutHandle, 0);
    EXPECT_EQ(t.midiDevices.events(),
        (std::vector<Event>{{Event::Open, 0, -1, 0}, {Event::Close, 1.5, -1, 0}, {Event::Open, 1.5, -1, 0},
            {Event::Reset, 1.5, -1, 0}, {Event::Close, 1.5, -1, 0}}));
    EXPECT_TRUE(t.dialogs.shown().empty());
}

} // namespace
