#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// Result codes of the MIDI output devices. 0 is success; every other code has a text a user
// can act on (MidiDevices::errorText).
namespace midi_result {
constexpr int Ok = 0;
constexpr int Failed = 1;        // the system refused; its own words are in the text
constexpr int BadDeviceId = 2;   // no device has this id
constexpr int InvalidHandle = 5; // no output is open
constexpr int BadMessage = 11;   // the device cannot play this message
constexpr int NoSoundfont = 12;  // the built-in synthesizer found no soundfont it could load
constexpr int PortGone = 68;     // the MIDI port has disappeared since it was listed
}

// The general text of a result code, without the details a device may add.
QString standardMidiErrorText(int code);

// One open MIDI output. A message is packed as status + data1 * 256 + data2 * 65536.
class MidiOutPort {
public:
    virtual ~MidiOutPort() = default;

    virtual int send(std::uint32_t message) = 0;
    // Silences every sounding note on every channel.
    virtual void reset() = 0;
    virtual int close() = 0;
};

// The MIDI output devices of the system: id -1 is the MIDI mapper, 0 .. count() - 1 the
// devices found when count() was last asked.
class MidiDevices {
public:
    struct Opened {
        Opened(std::unique_ptr<MidiOutPort> port, int result, QString silentAfterTrying = {})
            : port(std::move(port)), result(result), silentAfterTrying(std::move(silentAfterTrying))
        {
        }

        std::unique_ptr<MidiOutPort> port; // null unless result is Ok
        int result;
        // The device opened but plays into nothing: the audio outputs it tried, named for the
        // user, who is told once per run; "" otherwise.
        QString silentAfterTrying;
    };

    virtual ~MidiDevices() = default;

    virtual int count() = 0;
    // The name of device -1 .. count() - 1; nothing when the device cannot be asked.
    virtual std::optional<QString> name(int id) = 0;
    virtual Opened open(int id) = 0;
    virtual QString errorText(int code) = 0;
};
