#include "composer/model/VoiceScore.h"

#include "composer/model/DurationText.h"
#include "composer/model/ItemList.h"
#include "composer/model/WholeNumber.h"

#include <algorithm>

namespace {

constexpr std::array<const char*, VoiceCount> VoiceWords = {"soprano", "contralto", "tenore", "basso"};

bool hasElement(const Voice& voice, int index)
{
    return index >= 0 && index < voice.NoteCount();
}

} // namespace

QString VoiceWord(VoiceIndex voice)
{
    return QString::fromLatin1(VoiceWords[voice]);
}

std::optional<VoiceIndex> VoiceOfWord(QStringView word)
{
    for (int v = 0; v < VoiceCount; ++v) {
        if (word == QLatin1String(VoiceWords[v]))
            return static_cast<VoiceIndex>(v);
    }
    return std::nullopt;
}

int Voice::NoteCount() const
{
    return ItemCount(NoteString);
}

void SplitVoiceStrings(Voice& voice)
{
    // Every change moves the end of the range to the last element. The start is kept, but never
    // left past the end: a start beyond the voice (after deletions) would make every later
    // play, paste or step read outside it.
    voice.NoteEnd = voice.NoteCount() - 1;
    voice.NoteStart = std::clamp(voice.NoteStart, 0, std::max(voice.NoteEnd, 0));
}

void ClearScore(VoiceScore& score)
{
    for (Voice& voice : score.voices)
        voice = Voice();
}

void AppendElement(Voice& voice, const QString& note, const QString& duration, const QString& letter)
{
    voice.NoteString += note + u';';
    voice.NoteRitString += duration + u';';
    voice.NoteAtValString += letter + u';';
    SplitVoiceStrings(voice);
}

bool InsertElementAfter(Voice& voice, int index, const QString& note, const QString& duration,
    const QString& letter)
{
    if (index != -1 && !hasElement(voice, index))
        return false;
    voice.NoteString = InsertItemAfter(voice.NoteString, index, note);
    voice.NoteRitString = InsertItemAfter(voice.NoteRitString, index, duration);
    voice.NoteAtValString = InsertItemAfter(voice.NoteAtValString, index, letter);
    SplitVoiceStrings(voice);
    return true;
}

bool RemoveNoteFromVoice(Voice& voice, int index)
{
    if (!hasElement(voice, index))
        return false;
    voice.NoteString = RemoveItem(voice.NoteString, index);
    voice.NoteRitString = RemoveItem(voice.NoteRitString, index);
    voice.NoteAtValString = RemoveItem(voice.NoteAtValString, index);
    SplitVoiceStrings(voice);
    return true;
}

bool DeleteLastElement(VoiceScore& score)
{
    // Elements are counted as items, whatever the length of their texts; deleting the only one
    // is a change like any other.
    Voice& voice = score.active();
    if (score.VoceAtt == Soprano)
        voice.NoteStart = 0;
    return RemoveNoteFromVoice(voice, voice.NoteCount() - 1);
}

std::vector<double> VoiceDurations(const Voice& voice)
{
    std::vector<double> durations;
    for (const QString& item : Items(voice.NoteRitString))
        durations.push_back(ReadDuration(item).value_or(0.0));
    return durations;
}

QString NameLine(const Voice& voice, int last, const NoteNamer& noteName)
{
    // The range end may name an element the voice no longer has: stop at its last element.
    const QStringList notes = Items(voice.NoteString);
    const int through = std::min(last, static_cast<int>(notes.size()) - 1);
    QString line;
    for (int i = 0; i <= through; ++i) {
        const std::optional<int> note = ReadWholeNumber(notes[i]);
        line += (note ? noteName(*note) : QString()) + u';';
    }
    return line.right(NameLineLength);
}
