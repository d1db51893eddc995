#pragma once

#include "platform/MidiDevices.h"

#include <QStringList>

#include <vector>

class Clock;

// A stand-in for the system's MIDI devices: it keeps every opening, closing, message and
// reset with the clock's time, and can be told to refuse any of them with a given code.
class MidiRecorder : public MidiDevices {
public:
    struct Event {
        enum Kind { Open, Close, Message, Reset } kind;
        double time;
        int device;
        std::uint32_t value; // the packed message; 0 for the other kinds

        int status() const { return value & 0xFF; }
        int data1() const { return (value >> 8) & 0xFF; }
        int data2() const { return (value >> 16) & 0xFF; }
        bool operator==(const Event&) const = default;
    };

    // By default: a mapper and one device.
    explicit MidiRecorder(const Clock& clock);

    // The device list: the mapper's name ("" = no mapper), then devices 0, 1, ...
    void setDevices(const QString& mapperName, const QStringList& deviceNames);
    // 0 accepts again.
    void refuseOpen(int code) { openResult = code; }
    void refuseClose(int code) { closeResult = code; }
    void refuseMessages(int code) { sendResult = code; }

    const std::vector<Event>& events() const { return log; }
    std::vector<Event> messages() const;
    // When each note-on that sounds (velocity above 0) was sent.
    std::vector<double> soundingNoteTimes() const;
    // The device ids opened, in order.
    std::vector<int> openedDevices() const;
    void clear() { log.clear(); }

    int count() override;
    std::optional<QString> name(int id) override;
    Opened open(int id) override;
    QString errorText(int code) override;

private:
    friend class RecordedPort;
    int record(Event::Kind kind, int device, std::uint32_t value, int result);

    const Clock& clock;
    QString mapper;
    QStringList devices;
    int openResult = midi_result::Ok;
    int closeResult = midi_result::Ok;
    int sendResult = midi_result::Ok;
    std::vector<Event> log;
};
