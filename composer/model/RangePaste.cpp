#include "composer/model/RangePaste.h"

#include "composer/model/ItemList.h"

#include <algorithm>

void PasteRange(Voice& voice)
{
    const QStringList notes = Items(voice.NoteString);
    const QStringList durations = Items(voice.NoteRitString);
    const QStringList letters = Items(voice.NoteAtValString);
    // The range may name elements the voice does not have: copy only those it has.
    const qsizetype shortest = std::min({notes.size(), durations.size(), letters.size()});
    const qsizetype start = std::max(voice.NoteStart, 0);
    const qsizetype end = std::min(static_cast<qsizetype>(voice.NoteEnd), shortest - 1);
    for (qsizetype i = start; i <= end; ++i) {
        voice.NoteString += notes[i] + u';';
        voice.NoteRitString += durations[i] + u';';
        voice.NoteAtValString += letters[i] + u';';
    }
    SplitVoiceStrings(voice);
}
