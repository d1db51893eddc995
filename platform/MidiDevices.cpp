/*
 * Turns a MIDI result code into the text shown to the user. Any code not listed gets a generic
 * message that carries its number.
 */
#include "platform/MidiDevices.h"

QString standardMidiErrorText(int code)
{
    switch (code) {
    case midi_result::Ok:
        return QStringLiteral("The operation completed.");
    case midi_result::Failed:
        return QStringLiteral("The MIDI device refused the operation.");
    case midi_result::BadDeviceId:
        // Both this text and the next one send the user to the MIDI device dialog to choose a
        // device.
        return QStringLiteral("There is no MIDI output device with this number. "
                              "Choose a device in the MIDI device dialog.");
    case midi_result::InvalidHandle:
        return QStringLiteral("No MIDI output is open. Choose a device in the MIDI device dialog.");
    case midi_result::BadMessage:
        return QStringLiteral("The MIDI output cannot play this message.");
    case midi_result::NoSoundfont:
        return QStringLiteral("The built-in synthesizer found no General MIDI soundfont.");
    case midi_result::PortGone:
        return QStringLiteral("The MIDI port is no longer there. "
                              "Reconnect the device, then choose it again in the MIDI device dialog.");
    default:
        // An unlisted code c gives "Unknown MIDI error c.", with the number filled in by arg.
        return QStringLiteral("Unknown MIDI error %1.").arg(code);
    }
}
