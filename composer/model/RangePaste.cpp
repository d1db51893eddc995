/*
 * Appends copies of a voice's own elements to its three lists. The lists are read once beforehand,
 * so the loop never copies what it has just appended. Afterwards the play range is brought in line
 * with the new length.
 */
#include "composer/model/RangePaste.h"

#include "composer/model/ItemList.h"

#include <algorithm>

void PasteRange(Voice& voice, int start, int end)
{
    const QStringList notes = Items(voice.NoteString);
    const QStringList durations = Items(voice.NoteRitString);
    const QStringList letters = Items(voice.NoteAtValString);
    // The range may name elements the voice does not have: copy only those it has.
    const qsizetype shortest = std::min({notes.size(), durations.size(), letters.size()});
    const qsizetype from = std::max(start, 0);
    const qsizetype through = std::min(static_cast<qsizetype>(end), shortest - 1);
    for (qsizetype i = from; i <= through; ++i) {
        voice.NoteString += notes[i] + u';';
        voice.NoteRitString += durations[i] + u';';
        voice.NoteAtValString += letters[i] + u';';
    }
    // Moves the range end onto the last appended element.
    SplitVoiceStrings(voice);
}
