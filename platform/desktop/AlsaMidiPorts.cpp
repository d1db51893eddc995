/*
 * Lists and opens the output ports of the ALSA sequencer through RtMidi. Each call connects a
 * fresh sequencer client. After construction, errors reach a per-client string through an error
 * callback instead of exceptions. open() wraps the client and that string in an AlsaOutPort.
 * Failures of open() and of the port leave their user-facing text in the shared notes map, under
 * their result code.
 */
#include "platform/desktop/AlsaMidiPorts.h"

#include <RtMidi.h>

namespace {

const std::string ClientName = "Varimbo";

// Errors after construction come here instead of being thrown, so every call can be checked.
void keepError(RtMidiError::Type, const std::string& text, void* lastError)
{
    *static_cast<std::string*>(lastError) = text;
}

// A sequencer client of our own, or nothing when there is no sequencer.
std::unique_ptr<RtMidiOut> connectToSequencer(std::string& lastError)
{
    try {
        auto out = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, ClientName);
        // From here on, RtMidi errors are written to lastError, so that string must outlive the
        // client.
        out->setErrorCallback(keepError, &lastError);
        return out;
    } catch (const RtMidiError& error) {
        lastError = error.getMessage();
        return nullptr;
    }
}

QStringList portNames(RtMidiOut& out)
{
    QStringList names;
    const unsigned int count = out.getPortCount();
    for (unsigned int i = 0; i < count; ++i)
        names << QString::fromStdString(out.getPortName(i));
    return names;
}

class AlsaOutPort : public MidiOutPort {
public:
    AlsaOutPort(std::unique_ptr<RtMidiOut> out, std::unique_ptr<std::string> lastError, QString portName,
        MidiFailureNotes& notes)
        : out(std::move(out))
        , lastError(std::move(lastError))
        , portName(std::move(portName))
        , notes(notes)
    {
    }

    int send(std::uint32_t message) override
    {
        const unsigned char status = message & 0xFF;
        const unsigned char bytes[] = {status, static_cast<unsigned char>(message >> 8),
            static_cast<unsigned char>(message >> 16)};
        // Program change (0xCn) and channel pressure (0xDn) carry one data byte; every other
        // message gets two. For example, 0x000005C0 sends {0xC0, 5}, and 0x00403C90 sends {0x90,
        // 60, 64}.
        const bool twoBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0;
        return deliver(bytes, twoBytes ? 2 : 3);
    }

    void reset() override
    {
        constexpr unsigned char AllNotesOff = 123;
        for (unsigned char channel = 0; channel < 16; ++channel) {
            // Sends control change 123 on each of the 16 channels. A failure still leaves a note
            // in the map, but it is not returned.
            const unsigned char bytes[] = {static_cast<unsigned char>(0xB0 + channel), AllNotesOff, 0};
            deliver(bytes, sizeof bytes);
        }
    }

    int close() override
    {
        out->closePort();
        return midi_result::Ok;
    }

private:
    int deliver(const unsigned char* bytes, size_t size)
    {
        // Cleared first, so that only an error from this send is seen.
        lastError->clear();
        out->sendMessage(bytes, size);
        if (lastError->empty())
            return midi_result::Ok;
        notes[midi_result::Failed] = QStringLiteral("The MIDI port \"%1\" did not take the message (%2). "
                                                    "Check the device, or choose another one in the MIDI device dialog.")
                                         .arg(portName, QString::fromStdString(*lastError));
        return midi_result::Failed;
    }

    std::unique_ptr<RtMidiOut> out;
    // Held through a pointer so that the string the error callback writes to keeps its address
    // when it moves in from open().
    std::unique_ptr<std::string> lastError;
    QString portName;
    MidiFailureNotes& notes;
};

} // namespace

QStringList AlsaMidiPorts::list()
{
    // Declared before the client, so it is destroyed after the client, which may still write to
    // it.
    std::string lastError;
    const auto out = connectToSequencer(lastError);
    return out ? portNames(*out) : QStringList();
}

MidiDevices::Opened AlsaMidiPorts::open(const QString& portName, int position)
{
    auto lastError = std::make_unique<std::string>();
    auto out = connectToSequencer(*lastError);
    const QStringList names = out ? portNames(*out) : QStringList();
    // The remembered position wins when its name still matches; otherwise the first port with that
    // name is used. With ports {"A", "B", "B"}, "B" at position 2 opens port 2, while "B" at
    // position 0 opens port 1.
    const int index = names.value(position) == portName ? position : names.indexOf(portName);
    // When there is no sequencer, the name list is empty, so that case also ends here as PortGone.
    if (index < 0) {
        notes[midi_result::PortGone] = QStringLiteral("The MIDI port \"%1\" is no longer there. "
                                                      "Reconnect the device, then choose it again in the MIDI device dialog.")
                                           .arg(portName);
        return {nullptr, midi_result::PortGone};
    }
    out->openPort(static_cast<unsigned int>(index), ClientName + " output");
    if (!out->isPortOpen()) {
        notes[midi_result::Failed] = QStringLiteral("The MIDI port \"%1\" could not be opened (%2). "
                                                    "Close other programs that use it, or choose another device.")
                                         .arg(portName, QString::fromStdString(*lastError));
        return {nullptr, midi_result::Failed};
    }
    // Ownership of the client and its error string moves into the port.
    return {std::make_unique<AlsaOutPort>(std::move(out), std::move(lastError), portName, notes), midi_result::Ok};
}
