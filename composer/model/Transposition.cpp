#include "composer/model/Transposition.h"

#include "composer/model/ItemList.h"
#include "composer/model/WholeNumber.h"

namespace {

// The notes list moved by `semitones`, or none when a note would leave the keyboard or an item
// is no note at all.
std::optional<QString> transposedNotes(const QString& notes, int semitones)
{
    QStringList items = Items(notes);
    for (QString& item : items) {
        const std::optional<int> note = ReadWholeNumber(item);
        if (!note)
            return std::nullopt;
        if (*note == RestNote)
            continue;
        const int moved = *note + semitones;
        if (moved < LowestNote || moved > HighestNote)
            return std::nullopt;
        item = QString::number(moved);
    }
    return JoinItems(items);
}

} // namespace

bool TransposeVoices(VoiceScore& score, int Semitoni)
{
    // Each voice is moved from its own lists, checked as a whole before any is changed.
    std::array<QString, VoiceCount> moved;
    for (int v = 0; v < VoiceCount; ++v) {
        const std::optional<QString> notes = transposedNotes(score.voices[v].NoteString, Semitoni);
        if (!notes)
            return false;
        moved[v] = *notes;
    }
    for (int v = 0; v < VoiceCount; ++v)
        score.voices[v].NoteString = moved[v];
    return true;
}
