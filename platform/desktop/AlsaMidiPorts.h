#pragma once

#include "platform/MidiDevices.h"

#include <QStringList>

#include <map>

// The words of the latest failure of each result code, for the error box that follows it.
using MidiFailureNotes = std::map<int, QString>;

// The MIDI output ports of the ALSA sequencer: hardware synthesizers, keyboards and other
// programs' synthesizers. No sequencer at all simply means no ports.
class AlsaMidiPorts {
public:
    explicit AlsaMidiPorts(MidiFailureNotes& notes) : notes(notes) {}

    // The ports there now, by name.
    QStringList list();
    // Opens the port of that name, the one at that position of the last list when several
    // share the name. A port gone since then fails with PortGone.
    MidiDevices::Opened open(const QString& portName, int position);

private:
    MidiFailureNotes& notes;
};
