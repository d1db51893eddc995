/*
 * Stands in for the system's MIDI devices by logging each successful open, close, message and
 * reset with the clock's time. `open` checks the id against the mapper and device names and logs
 * an Open event. It then hands back a RecordedPort that sends every later call into `record` along
 * with the configured result code. `record` keeps an event only when its code is Ok, so a refused
 * call returns its code but leaves no trace. The query methods filter the shared log.
 */
#include "platform/virtual/MidiRecorder.h"

#include "platform/Clock.h"

// Holds a reference to the recorder, so the port must not outlive it; each call carries the device
// id the port was opened with.
class RecordedPort : public MidiOutPort {
public:
    RecordedPort(MidiRecorder& recorder, int device)
        : recorder(recorder)
        , device(device)
    {
    }

    int send(std::uint32_t message) override
    {
        // The caller gets sendResult whether or not the message was logged.
        return recorder.record(MidiRecorder::Event::Message, device, message, recorder.sendResult);
    }
    // Reset bypasses every refusal code, so it is always logged.
    void reset() override { recorder.record(MidiRecorder::Event::Reset, device, 0, midi_result::Ok); }
    // After refuseClose the port reports the code and no Close event appears.
    int close() override { return recorder.record(MidiRecorder::Event::Close, device, 0, recorder.closeResult); }

private:
    MidiRecorder& recorder;
    int device;
};

MidiRecorder::MidiRecorder(const Clock& clock)
    : clock(clock)
    , mapper(QStringLiteral("Recorded MIDI Mapper"))
    , devices{QStringLiteral("Recorded synthesizer")}
{
}

void MidiRecorder::setDevices(const QString& mapperName, const QStringList& deviceNames)
{
    mapper = mapperName;
    devices = deviceNames;
}

std::vector<MidiRecorder::Event> MidiRecorder::messages() const
{
    std::vector<Event> found;
    for (const Event& e : log)
        if (e.kind == Event::Message)
            found.push_back(e);
    return found;
}

std::vector<int> MidiRecorder::openedDevices() const
{
    std::vector<int> found;
    for (const Event& e : log)
        if (e.kind == Event::Open)
            found.push_back(e.device);
    return found;
}

int MidiRecorder::count()
{
    return devices.size();
}

std::optional<QString> MidiRecorder::name(int id)
{
    // Id -1 means the mapper only while it has a name: after setDevices("", {"A"}), name(-1) is
    // empty and name(0) is "A".
    if (id == -1 && !mapper.isEmpty())
        return mapper;
    if (id >= 0 && id < devices.size())
        return devices[id];
    return std::nullopt;
}

MidiDevices::Opened MidiRecorder::open(int id)
{
    // An unknown id fails with BadDeviceId before openResult is consulted, and nothing is logged.
    if (!name(id))
        return {nullptr, midi_result::BadDeviceId};
    // A refused open returns no port and no Open event, so openedDevices lists only opens that
    // succeeded.
    const int result = record(Event::Open, id, 0, openResult);
    if (result != midi_result::Ok)
        return {nullptr, result};
    return {std::make_unique<RecordedPort>(*this, id), midi_result::Ok};
}

QString MidiRecorder::errorText(int code)
{
    return standardMidiErrorText(code);
}

int MidiRecorder::record(Event::Kind kind, int device, std::uint32_t value, int result)
{
    // Only what the device took is kept.
    if (result == midi_result::Ok)
        log.push_back({kind, clock.now(), device, value});
    return result;
}

std::vector<double> MidiRecorder::soundingNoteTimes() const
{
    std::vector<double> times;
    // High nibble 0x90 is a note-on on any channel; one with velocity 0, such as 0x003C90, is
    // skipped.
    for (const Event& e : messages())
        if ((e.status() & 0xF0) == 0x90 && e.data2() > 0)
            times.push_back(e.time);
    return times;
}
