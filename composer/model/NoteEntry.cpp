#include "composer/model/NoteEntry.h"

#include "composer/model/DurationText.h"
#include "composer/model/ItemList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TripletLength = 3;
constexpr int AuditionVelocity = 90;
constexpr int AccentedAuditionVelocity = 127;

// A tie removes the voice's last element, whatever it is, and adds its length to the new one.
// When that length cannot be read (a damaged list) the new element is appended unmerged rather
// than summed with a guess.
double mergeTie(Voice& voice, double ownLength)
{
    const int last = voice.NoteCount() - 1;
    if (last < 0)
        return ownLength;
    const std::optional<double> previous = ReadDuration(ItemAt(voice.NoteRitString, last));
    if (!previous)
        return ownLength;
    RemoveNoteFromVoice(voice, last);
    return ownLength + *previous;
}

double insertedLength(Voice& voice, EntryState& state, bool rest)
{
    if (state.AttributeIndex == AttributeTriplet)
        ++state.ContaTerz;
    const double length = AttributeDuration(state, rest);
    return state.AttributeIndex == AttributeTie ? mergeTie(voice, length) : length;
}

// After an insert: a triplet ends with its third element; otherwise, unless it is kept, the
// attribute lasts one element. While a triplet runs nothing is reset.
bool finishInsert(EntryState& state)
{
    if (state.AttributeIndex == AttributeTriplet && state.ContaTerz < TripletLength)
        return false;
    const bool tripletEnded = state.ContaTerz == TripletLength;
    if (tripletEnded) {
        state.AttributeIndex = AttributeNone;
        state.ContaTerz = 0;
    }
    if (!state.KeepAttribute)
        state.AttributeIndex = AttributeNone;
    return tripletEnded;
}

} // namespace

double AttributeDuration(const EntryState& state, bool rest)
{
    const double b = state.BaseDuration;
    const double m = state.Multiplier;
    switch (state.AttributeIndex) {
    case AttributeDot:
        return (b / 2 + b) * m;
    case AttributeTriplet:
        return rest ? (b + b) / 3 * m : (m * b + m * b) / 3;
    default:
        return m * b;
    }
}

QChar AttributeLetter(const EntryState& state)
{
    switch (state.AttributeIndex) {
    case AttributeStaccato:
        return u's';
    case AttributeAppoggiato:
        return u't';
    case AttributeAccent:
        return u'a';
    case AttributeTriplet:
        return state.TripletAccent ? u'a' : u'n';
    default:
        return u'n';
    }
}

std::optional<EntryResult> InsertNote(Voice& voice, int note, EntryState& state)
{
    if (note < LowestNote || note > HighestNote)
        return std::nullopt;
    EntryResult result;
    result.letter = AttributeLetter(state);
    result.RitmVal = insertedLength(voice, state, false);
    AppendElement(voice, QString::number(note), DurationText(result.RitmVal), result.letter);
    result.tripletEnded = finishInsert(state);
    // The triplet accent applies to one note only.
    state.TripletAccent = false;
    return result;
}

EntryResult InsertRest(Voice& voice, EntryState& state)
{
    EntryResult result;
    result.letter = u'p';
    result.RitmVal = insertedLength(voice, state, true);
    AppendElement(voice, QStringLiteral("00"), DurationText(result.RitmVal), result.letter);
    result.tripletEnded = finishInsert(state);
    return result;
}

Audition AuditionOf(const EntryState& state, int tempo)
{
    // A tie is heard at its own length and a triplet note unaccented. The third note of a triplet
    // is heard at its triplet length too, since the state is taken before the insert resets it.
    EntryState heard = state;
    heard.TripletAccent = false;
    double ms = std::nearbyint(60000.0 / tempo * AttributeDuration(heard, false));
    Audition audition{0, AuditionVelocity};
    switch (AttributeLetter(heard).unicode()) {
    case u's':
        ms = std::floor(ms / 5);
        break;
    case u't':
        ms = std::floor(ms / 2);
        break;
    case u'a':
        audition.velocity = AccentedAuditionVelocity;
        break;
    default:
        break;
    }
    // An audition holds the window: never longer than a few seconds, however long the element.
    audition.ms = static_cast<int>(std::min(ms, double(LongestAuditionMs)));
    return audition;
}
