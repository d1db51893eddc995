#include "composer/frmComposer.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/MidiDevices.h"
#include "services/MidiOut.h"
#include "ui/PianoKeyboard.h"

void frmComposer::SetKeyHighlight(int Index, int On)
{
    keyboard->setKeyLit(Index, On == 1);
}

// Silencing runs over every key of four channels. Without an output nothing is sent, and a
// device that refuses is reported once rather than once per message: the first refusal
// ends the sending, while the keys still go dark.
void frmComposer::silenceKeys(std::initializer_list<int> channels)
{
    bool sending = ctx.state.midi.MidiOutHandle != 0;
    for (int note = LowestNote; note <= HighestNote; ++note) {
        for (const int channel : channels) {
            if (sending) {
                ctx.midi.NoteOff(channel, note);
                sending = ctx.state.midi.LastShortMsgResult == midi_result::Ok;
            }
            if (channel == 1)
                SetKeyHighlight(note - LowestNote, 0);
        }
    }
}

void frmComposer::ReleaseAllKeys()
{
    silenceKeys({1});
}

void frmComposer::SilenceAllNotes()
{
    silenceKeys({1, 2, 3, 4});
}
