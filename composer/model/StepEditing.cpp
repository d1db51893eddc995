#include "composer/model/StepEditing.h"

#include "composer/model/DurationText.h"
#include "composer/model/ItemList.h"
#include "composer/model/WholeNumber.h"
#include "music/DurationNames.h"

#include <algorithm>

namespace {

const QString RestLetter = QStringLiteral("p");

QString noteItem(const EditedElement& element)
{
    return element.letter == RestLetter ? QStringLiteral("00") : QString::number(element.note);
}

} // namespace

QString GetDurationName(const Voice& voice, int index)
{
    // Lengths are compared as numbers, so "0.5" written under one number format and "0,5" under
    // the other both name an eighth.
    const std::optional<double> length = ReadDuration(ItemAt(voice.NoteRitString, index));
    const std::string_view name = length ? DurationName(*length) : UnnamedDuration;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

double GetEditDuration(const QString& durationName, int multiplier)
{
    return DurationOfName(durationName.toStdString()).value_or(1.0) * multiplier;
}

int StepPosition(const Voice& voice, std::optional<int> current, int direction)
{
    // Boxes and lists may disagree after edits elsewhere: a range reaching past the voice would
    // step onto elements it does not have.
    const int last = std::clamp(voice.NoteEnd, 0, std::max(voice.NoteCount() - 1, 0));
    const int first = std::clamp(voice.NoteStart, 0, last);
    const int from = current.value_or(first - 1);
    if (direction < 0)
        return from > first && from <= last ? from - 1 : last;
    return from >= first - 1 && from < last ? from + 1 : first;
}

bool IsStepPosition(const Voice& voice, int index)
{
    return index >= 0 && index < voice.NoteCount();
}

bool IsWritable(const EditedElement& element)
{
    // A rest shown last leaves the chosen note at 0: a note letter with it would write MIDI
    // note 0 into the voice.
    return element.letter == RestLetter || (element.note >= LowestNote && element.note <= HighestNote);
}

double ModifiedLength(double editLength, bool triplet)
{
    return triplet ? editLength * 2 / 3 : editLength;
}

double InsertedLength(double editLength, double baseDuration, bool triplet)
{
    return triplet ? baseDuration * 2 / 3 : editLength;
}

ModifyOutcome ModifyElement(Voice& voice, int index, const EditedElement& element)
{
    if (!IsStepPosition(voice, index) || !IsWritable(element))
        return {};
    ModifyOutcome outcome;
    const QString note = noteItem(element);
    if (ReadWholeNumber(ItemAt(voice.NoteString, index)) != ReadWholeNumber(note)) {
        voice.NoteString = UpdateString(voice.NoteString, index, note);
        outcome.changed = true;
    }
    // Compared with what would be written, so a triplet element edited with the triplet again
    // is seen unchanged though its text holds only 15 digits.
    const QString length = DurationText(element.length);
    if (ReadDuration(ItemAt(voice.NoteRitString, index)) != ReadDuration(length)) {
        voice.NoteRitString = UpdateString(voice.NoteRitString, index, length);
        outcome.changed = outcome.lengthChanged = true;
    }
    if (ItemAt(voice.NoteAtValString, index) != element.letter) {
        voice.NoteAtValString = UpdateString(voice.NoteAtValString, index, element.letter);
        outcome.changed = true;
    }
    if (outcome.changed)
        SplitVoiceStrings(voice);
    return outcome;
}

std::optional<int> DeleteStepElement(Voice& voice, int index)
{
    if (!IsStepPosition(voice, index))
        return std::nullopt;
    const int position = std::max(index - 1, 0);
    voice.NoteStart = std::min(voice.NoteStart, position);
    RemoveNoteFromVoice(voice, index);
    return position;
}

bool InsertStepElement(Voice& voice, int index, const EditedElement& element)
{
    if (!IsStepPosition(voice, index) || !IsWritable(element))
        return false;
    return InsertElementAfter(voice, index, noteItem(element), DurationText(element.length), element.letter);
}
