#include "composer/frmComposer.h"

#include "composer/playback/PlaybackOutput.h"
#include "core/AppContext.h"
#include "ui/PianoKeyboard.h"

void frmComposer::SetKeyHighlight(int Index, int On)
{
    keyboard->setKeyLit(Index, On == 1);
}

// Without an output nothing is sent, and a device that refuses is reported once rather than
// once per message; the keys go dark all the same.
void frmComposer::ReleaseAllKeys()
{
    PlaybackOutput(ctx.midi).releaseKeys({1}, [this](int key) { SetKeyHighlight(key, 0); });
}

void frmComposer::SilenceAllNotes()
{
    playback.SilenceAllNotes();
}
