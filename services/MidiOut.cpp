/*
 * Drives the single MIDI output port, keeping the handle and last result in MidiOutputState in
 * step with the port it owns. OpenMidiOut closes any previous port, opens the new one through
 * MidiDevices and issues a fresh handle; every send goes through send, which needs both a nonzero
 * handle and a port. Failures are shown through Dialogs with the device's error text, except those
 * of NoteOnQuietly and ProgramChange.
 */
#include "services/MidiOut.h"

#include "core/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/MidiDevices.h"
#include "services/ProgramTexts.h"

namespace {

// Note-on status bytes, for channels numbered 1..16.
constexpr int noteOnStatus(int channel)
{
    // Channel 1 gives 0x90 and channel 16 gives 0x9F.
    return 0x8F + channel;
}

} // namespace

MidiOut::MidiOut(MidiOutputState& output, const LanguageState& language, Dialogs& dialogs, MidiDevices& devices)
    : output(output)
    , language(language)
    , dialogs(dialogs)
    , midiDevices(devices)
{
}

MidiOut::~MidiOut() = default;

bool MidiOut::OpenMidiOut(int deviceId)
{
    CloseMidiOut();
    // A device that refused to close is given up before the next one opens.
    port.reset();
    // The handle is zeroed before opening so that a failed open leaves the output closed.
    output.MidiOutHandle = 0;
    MidiDevices::Opened opened = midiDevices.open(deviceId);
    if (opened.result != midi_result::Ok) {
        ReportMidiError(QStringLiteral("Open"), opened.result);
        return false;
    }
    port = std::move(opened.port);
    // Handles start at 1 and only grow, so 0 always means no output is open.
    output.MidiOutHandle = ++lastHandle;
    if (!opened.silentAfterTrying.isEmpty())
        dialogs.message(SilentAudioNotice(language, opened.silentAfterTrying));
    return true;
}

void MidiOut::CloseMidiOut()
{
    if (!isOpen())
        return;
    const int result = port->close();
    if (result != midi_result::Ok) {
        ReportMidiError(QStringLiteral("Close midi error: "), result);
        return;
    }
    port.reset();
    output.MidiOutHandle = 0;
}

void MidiOut::SendShortMsg(int status, int data1, int data2)
{
    output.LastShortMsgResult = send(status, data1, data2);
    if (output.LastShortMsgResult != midi_result::Ok)
        ReportMidiError(QStringLiteral("ShortMsg"), output.LastShortMsgResult);
}

void MidiOut::NoteOn(int channel, int note, int velocity)
{
    SendShortMsg(noteOnStatus(channel), note, velocity);
}

void MidiOut::NoteOff(int channel, int note)
{
    SendShortMsg(noteOnStatus(channel), note, 0);
}

void MidiOut::ProgramChange(int program, int channel)
{
    send(0xC0 + channel, program, 0);
}

void MidiOut::ReportMidiError(const QString& operation, int code)
{
    const QString systemText = midiDevices.errorText(code);
    // The system text is cut at its first NUL; with none, indexOf gives -1 and left(-1) keeps the
    // whole text.
    dialogs.message(QStringLiteral("Operation:") + operation + QStringLiteral("\r\n")
        + systemText.left(systemText.indexOf(QChar(0))));
}

int MidiOut::ResetOutput()
{
    if (!isOpen())
        return midi_result::InvalidHandle;
    port->reset();
    return midi_result::Ok;
}

int MidiOut::NoteOnQuietly(int channel, int note, int velocity)
{
    output.LastShortMsgResult = send(noteOnStatus(channel), note, velocity);
    return output.LastShortMsgResult;
}

bool MidiOut::isOpen() const
{
    return output.MidiOutHandle != 0 && port;
}

int MidiOut::send(int status, int data1, int data2)
{
    if (!isOpen())
        return midi_result::InvalidHandle;
    // Status goes in the low byte, then data1, then data2: status 0x90, note 60 and velocity 100
    // pack to 0x643C90.
    const auto message = static_cast<std::uint32_t>(status + data1 * 256LL + data2 * 65536LL);
    return port->send(message);
}
