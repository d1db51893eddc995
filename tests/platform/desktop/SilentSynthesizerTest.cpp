/*
 * Runs the note-reading window against the program's SystemMidiDevices, set up with a driver name
 * that cannot open. It checks that a whole exercise, the metronome and a fresh open of the
 * synthesizer all carry on, and that they show exactly one notice. PassingRecorder sits between
 * MidiOut and the real devices. It forwards every call and wraps each opened port, so every
 * message sent is kept in sent together with the result the device gave. The test then counts and
 * checks those records.
 */
#include "platform/desktop/FluidSynthEngine.h"
#include "platform/desktop/SystemMidiDevices.h"
#include "notation/StaffPositions.h"
#include "reading/TRmainF.h"
#include "support/TestContext.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Passes everything on to real devices and keeps each message with the device's answer.
class PassingRecorder : public MidiDevices {
public:
    // One message, as sent, with the result the wrapped port returned for it.
    struct Sent {
        std::uint32_t message;
        int result;
    };

    explicit PassingRecorder(MidiDevices& devices) : devices(devices) {}

    int count() override { return devices.count(); }
    std::optional<QString> name(int id) override { return devices.name(id); }
    // Only an open that yields a port is wrapped; a failed open is passed back unchanged with its
    // result.
    Opened open(int id) override
    {
        Opened opened = devices.open(id);
        if (opened.port)
            opened.port = std::make_unique<Port>(*this, std::move(opened.port));
        return opened;
    }
    QString errorText(int code) override { return devices.errorText(code); }

    // The note-ons that sound on one channel (1..16).
    int soundingNotes(int channel) const
    {
        // Counts note-on status bytes for this channel, where 0x8F + channel gives 0x90 for
        // channel 1 and 0x99 for channel 10. Messages whose velocity byte is zero are left out,
        // since they act as note-offs.
        int notes = 0;
        for (const Sent& s : sent)
            notes += (s.message & 0xFF) == std::uint32_t(0x8F + channel) && (s.message >> 16) > 0;
        return notes;
    }

    // Filled by Port::send in the order messages go out.
    std::vector<Sent> sent;

private:
    class Port : public MidiOutPort {
    public:
        Port(PassingRecorder& recorder, std::unique_ptr<MidiOutPort> port) : recorder(recorder), port(std::move(port)) {}
        // The result is stored as well as returned, so a failed send shows in sent even when the
        // caller ignores it.
        int send(std::uint32_t message) override
        {
            const int result = port->send(message);
            recorder.sent.push_back({message, result});
            return result;
        }
        void reset() override { port->reset(); }
        int close() override { return port->close(); }

    private:
        PassingRecorder& recorder;
        std::unique_ptr<MidiOutPort> port;
    };

    // Held by reference, so the wrapped devices must outlive the recorder; the fixture's member
    // order ensures this.
    MidiDevices& devices;
};

// The program's own devices on a machine where no audio driver opens.
struct SilentSynthesizerTest : ::testing::Test {
    // Stores a saved window setting in the five-field form that ParseMainWindowSettings reads:
    // range 43 to 53, instrument 0, speed 30, normal mode.
    SilentSynthesizerTest() { t.writeSettings({{QStringLiteral("TrLastS"), QStringLiteral("43;53;0;30;n")}}); }

    TestContext t;
    // Members are built in declaration order: synth exists before devices wraps it, and devices
    // exists before midi uses it.
    SystemMidiDevices synth{{generalMidiSoundfonts(), {QStringLiteral("no-such-driver")}}};
    PassingRecorder devices{synth};
    MidiOut midi{t.state.midi, t.state.language, t.dialogs, devices};
    AppContext ctx{t.state, t.clock, t.dialogs, t.settings, t.help, t.wave, t.ctx.programFolder, midi, t.random, t.keys, t.ctx.catalogue, t.drives};
};

TEST_F(SilentSynthesizerTest, NoteReadingAndMetronomeRunSilentlyAfterOneNotice)
{
    t.state.language.LanguageFilePath = ctx.programPath(QStringLiteral("no-table.csv"));
    t.state.language.EnglishTable = true;
    TRmainF window(ctx);
    window.Form_Activate();

    auto* presets = window.findChild<QComboBox*>(QStringLiteral("difficolt"));
    presets->setCurrentIndex(0);
    emit presets->activated(0);
    window.Start_Click();
    // Each note is answered wrongly first, with the next answer number (7 wraps round to 1), and
    // then rightly.
    for (int note = 0; note < 8; ++note) {
        const int answer = FindStaffNote(window.I)->answer;
        window.JudgeAnswer(answer % 7 + 1);
        window.JudgeAnswer(answer);
    }
    window.Start_Click();

    auto* metronome = window.findChild<QPushButton*>(QStringLiteral("cmdSSmetro"));
    // A second click is scheduled 6.5 virtual seconds after the first, so the metronome runs for a
    // while and then stops.
    t.clock.at(t.clock.now() + 6.5, [metronome] { metronome->click(); });
    metronome->click();

    // the MIDI device dialog opens the synthesizer afresh
    EXPECT_TRUE(midi.OpenMidiOut(-1));
    midi.NoteOn(1, 60, 100);

    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].contains(QStringLiteral("runs silently")));
    EXPECT_TRUE(t.dialogs.messages()[0].contains(QStringLiteral("NO-SUCH-DRIVER")));
    // Channel 1 must carry at least 15 note-ons in total across the exercise and the final NoteOn.
    // Channel 10 must carry at least 5, from the metronome.
    EXPECT_GE(devices.soundingNotes(1), 5 + 9 + 1);
    EXPECT_GE(devices.soundingNotes(10), 5);
    // Every recorded send succeeded, so the missing driver shows up only in the one notice, never
    // as a failed send.
    for (const PassingRecorder::Sent& s : devices.sent)
        EXPECT_EQ(s.result, midi_result::Ok) << std::hex << s.message;
}

} // namespace
