/*
 * Tests entering notes and rests into a Voice, which keeps three parallel item lists: note numbers
 * in NoteString ("00" for a rest), lengths in NoteRitString and attribute letters in
 * NoteAtValString. InsertNote and InsertRest read an EntryState holding the attribute, base
 * duration and multiplier, add one element, and update the state. An attribute lasts one element
 * unless KeepAttribute is set, while a triplet counts its elements in ContaTerz until the third
 * clears it. AuditionOf turns the same state and a tempo into a preview length in milliseconds and
 * a velocity.
 */
#include "composer/model/NoteEntry.h"

#include "support/QStringPrinter.h"
#include "support/ScopedNumberLocale.h"

#include <gtest/gtest.h>

namespace {

// One entry row; value is the base duration in quarters and letter the attribute letter expected
// in the voice.
struct EntryCase {
    const char* name;
    int attribute;
    double value;
    int multiplier;
    bool rest;
    const char* duration; // as written with a point
    char letter;
};

// Makes gtest print only the case name when a parameter is shown, instead of the raw struct bytes.
void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each parameter pairs an entry row with whether the comma locale is in force.
class EntryDurationTest : public testing::TestWithParam<std::tuple<EntryCase, bool>> {};

// One element inserted into an empty voice, written under either number format.
TEST_P(EntryDurationTest, DurationTextAndLetter)
{
    const auto& [c, comma] = GetParam();
    const ScopedNumberLocale locale(comma ? CommaLocale() : PointLocale());
    EntryState state;
    state.AttributeIndex = c.attribute;
    state.BaseDuration = c.value;
    state.Multiplier = c.multiplier;
    Voice voice;
    // Note 60 lies inside the keyboard, so InsertNote returns a value here.
    const EntryResult result = c.rest ? InsertRest(voice, state) : *InsertNote(voice, 60, state);
    QString duration = QString::fromLatin1(c.duration);
    if (comma)
        duration.replace(u'.', u',');
    EXPECT_EQ(voice.NoteRitString, duration + u';');
    EXPECT_EQ(voice.NoteAtValString, QString(QChar(c.letter)) + u';');
    EXPECT_EQ(voice.NoteString, c.rest ? "00;" : "60;");
    EXPECT_EQ(result.letter, QChar(c.letter));
}

// A dot multiplies by 1.5 and a triplet by 2/3, so a dotted eighth times three gives 0.5 * 1.5 * 3
// = 2.25 and a triplet eighth 0.5 * 2 / 3; staccato, appoggiato and accent leave the length and
// set only the letter, a tie with no element before it becomes a plain 'n' note, and a rest takes
// 'p' whatever its attribute.
INSTANTIATE_TEST_SUITE_P(Table, EntryDurationTest, testing::Combine(testing::Values(
    EntryCase{"Quarter", AttributeNone, 1, 1, false, "1", 'n'},
    EntryCase{"DottedQuarter", AttributeDot, 1, 1, false, "1.5", 'n'},
    EntryCase{"DottedEighthTimesThree", AttributeDot, 0.5, 3, false, "2.25", 'n'},
    EntryCase{"StaccatoEighth", AttributeStaccato, 0.5, 1, false, "0.5", 's'},
    EntryCase{"AppoggiatoHalf", AttributeAppoggiato, 2, 1, false, "2", 't'},
    EntryCase{"AccentedSixteenth", AttributeAccent, 0.25, 1, false, "0.25", 'a'},
    EntryCase{"TieOntoNothing", AttributeTie, 1, 2, false, "2", 'n'},
    EntryCase{"TripletEighth", AttributeTriplet, 0.5, 1, false, "0.333333333333333", 'n'},
    EntryCase{"TripletQuarter", AttributeTriplet, 1, 1, false, "0.666666666666667", 'n'},
    EntryCase{"TripletThirtySecond", AttributeTriplet, 0.125, 1, false, "8.33333333333333E-02", 'n'},
    EntryCase{"WholeTimesHundred", AttributeNone, 4, 100, false, "400", 'n'},
    EntryCase{"MultiplierZero", AttributeNone, 1, 0, false, "0", 'n'},
    EntryCase{"RestQuarter", AttributeNone, 1, 1, true, "1", 'p'},
    EntryCase{"DottedRest", AttributeDot, 2, 1, true, "3", 'p'},
    EntryCase{"StaccatoRest", AttributeStaccato, 0.5, 2, true, "1", 'p'},
    EntryCase{"TripletRest", AttributeTriplet, 0.5, 1, true, "0.333333333333333", 'p'},
    EntryCase{"TripletRestTimesThree", AttributeTriplet, 1, 3, true, "2", 'p'}),
    testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<EntryCase, bool>>& info) {
        // Each test name is the row name plus Comma or Point, so every row appears twice.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Comma" : "Point");
    });

// With TripletAccent set, the first triplet note takes 'a'; ContaTerz counts 1 and 2 and returns
// to 0 on the third, which alone reports tripletEnded and then clears both the attribute and the
// accent.
TEST(NoteEntryTest, TripletAccentsItsFirstNoteAndEndsAfterThree)
{
    const ScopedNumberLocale locale(CommaLocale());
    EntryState state;
    state.AttributeIndex = AttributeTriplet;
    state.BaseDuration = 0.5;
    state.TripletAccent = true;
    Voice voice;
    std::vector<bool> ended;
    for (int i = 0; i < 3; ++i) {
        ended.push_back(InsertNote(voice, 60 + i, state)->tripletEnded);
        EXPECT_EQ(state.ContaTerz, i < 2 ? i + 1 : 0);
    }
    EXPECT_EQ(voice.NoteAtValString, "a;n;n;");
    EXPECT_EQ(voice.NoteRitString, "0,333333333333333;0,333333333333333;0,333333333333333;");
    EXPECT_EQ(ended, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(state.AttributeIndex, AttributeNone);
    EXPECT_FALSE(state.TripletAccent);
}

// A rest counts as one of the three but takes 'p', so the accent passes to the first note that
// follows it.
TEST(NoteEntryTest, RestsCountInATripletAndKeepTheAccentForTheNextNote)
{
    EntryState state;
    state.AttributeIndex = AttributeTriplet;
    state.TripletAccent = true;
    Voice voice;
    EXPECT_FALSE(InsertRest(voice, state).tripletEnded);
    EXPECT_TRUE(state.TripletAccent);
    EXPECT_FALSE(InsertNote(voice, 62, state)->tripletEnded);
    EXPECT_TRUE(InsertRest(voice, state).tripletEnded);
    EXPECT_EQ(voice.NoteAtValString, "p;a;p;");
    EXPECT_EQ(state.AttributeIndex, AttributeNone);
    EXPECT_EQ(state.ContaTerz, 0);
}

// A triplet runs for three elements even when the attribute is not kept, so one note leaves it in
// place.
TEST(NoteEntryTest, UncheckedKeepDoesNotEndARunningTriplet)
{
    EntryState state;
    state.AttributeIndex = AttributeTriplet;
    state.KeepAttribute = false;
    Voice voice;
    InsertNote(voice, 60, state);
    EXPECT_EQ(state.AttributeIndex, AttributeTriplet);
}

// The defaults give a quarter, so an unkept dot makes the note 1.5 and the following rest 1; a
// kept dot makes both 1.5.
TEST(NoteEntryTest, AttributeLastsOneElementUnlessKept)
{
    for (const bool keep : {false, true}) {
        EntryState state;
        state.AttributeIndex = AttributeDot;
        state.KeepAttribute = keep;
        Voice voice;
        InsertNote(voice, 60, state);
        EXPECT_EQ(state.AttributeIndex, keep ? AttributeDot : AttributeNone);
        InsertRest(voice, state);
        EXPECT_EQ(voice.NoteRitString, keep ? "1.5;1.5;" : "1.5;1;");
    }
}

// A tie adds the new length to the element before and takes over its note and letter: 2 + 1 gives
// "3" with note 64 and 'n', and the range becomes 0 to the last index. The previous length is read
// in either separator, so "0.5" + 1 is written "1,5" under the comma locale.
TEST(NoteEntryTest, TieMergesWithTheElementBefore)
{
    const ScopedNumberLocale locale(CommaLocale());
    const struct {
        const char* name;
        Voice before;
        bool rest;
        Voice after;
    } cases[] = {
        {"OneElement", {"62;", "2;", "s;"}, false, {"64;", "3;", "n;", 0, 0}},
        {"LastOfSeveral", {"60;62;", "1;0,5;", "n;a;"}, false, {"60;64;", "1;1,5;", "n;n;", 0, 1}},
        {"NoteOntoRest", {"60;00;", "1;2;", "n;p;"}, false, {"60;64;", "1;3;", "n;n;", 0, 1}},
        {"RestOntoNote", {"60;62;", "1;2;", "n;n;"}, true, {"60;00;", "1;3;", "n;p;", 0, 1}},
        {"ReadsThePointForm", {"60;", "0.5;", "n;"}, false, {"64;", "1,5;", "n;", 0, 0}},
        // a length that cannot be read is not summed: the new element comes unmerged
        {"UnreadablePrevious", {"60;", "x;", "n;"}, false, {"60;64;", "x;1;", "n;n;", 0, 1}},
    };
    for (const auto& c : cases) {
        EntryState state;
        state.AttributeIndex = AttributeTie;
        Voice voice = c.before;
        if (c.rest)
            InsertRest(voice, state);
        else
            InsertNote(voice, 64, state);
        EXPECT_EQ(voice, c.after) << c.name;
    }
}

// Notes 35 and 96 fall just outside the keyboard, as does 0; each is refused with nullopt, the
// voice is untouched and the triplet count does not advance.
TEST(NoteEntryTest, NoteOutsideTheKeyboardInsertsNothing)
{
    EntryState state;
    state.AttributeIndex = AttributeTriplet;
    Voice voice{"60;", "1;", "n;"};
    for (const int note : {0, 35, 96}) {
        EXPECT_EQ(InsertNote(voice, note, state), std::nullopt);
        EXPECT_EQ(voice, (Voice{"60;", "1;", "n;"}));
        EXPECT_EQ(state.ContaTerz, 0);
    }
}

// The preview lasts quarters * 60000 / tempo ms: a quarter at 60 gives 1000, staccato keeps a
// fifth (200), appoggiato half (500) and a dot 1.5 times (1500); a triplet eighth gives 333.33,
// written 333, and 0.0625 at 240 gives 15.625, written 16. The length is capped at 4000 after the
// staccato cut, so 4 * 100 at tempo 20 gives 4000 and 4 * 4 staccato at 60 gives 3200. Only the
// accent raises the velocity from 90 to 127, and TripletAccent does not change it.
TEST(NoteEntryTest, AuditionLengthsAndVelocities)
{
    const struct {
        const char* name;
        int attribute;
        double value;
        int multiplier;
        int tempo;
        int ms;
        int velocity;
    } cases[] = {
        {"Quarter", AttributeNone, 1, 1, 60, 1000, 90},
        {"Staccato", AttributeStaccato, 1, 1, 60, 200, 90},
        {"Appoggiato", AttributeAppoggiato, 1, 1, 60, 500, 90},
        {"Accent", AttributeAccent, 1, 1, 60, 1000, 127},
        {"Dot", AttributeDot, 1, 1, 60, 1500, 90},
        {"TripletEighth", AttributeTriplet, 0.5, 1, 60, 333, 90},
        {"TieHeardAtItsOwnLength", AttributeTie, 1, 1, 60, 1000, 90},
        {"Tempo120", AttributeNone, 0.5, 1, 120, 250, 90},
        {"HalvesToEven", AttributeNone, 0.0625, 1, 240, 16, 90}, // 15.625 -> 16
        {"MultiplierZero", AttributeNone, 1, 0, 60, 0, 90},
        {"CappedAtFourSeconds", AttributeNone, 4, 100, 20, 4000, 90},
        {"CappedAfterStaccato", AttributeStaccato, 4, 100, 20, 4000, 90},
        {"StaccatoUnderTheCap", AttributeStaccato, 4, 4, 60, 3200, 90},
    };
    for (const auto& c : cases) {
        EntryState state;
        state.AttributeIndex = c.attribute;
        state.BaseDuration = c.value;
        state.Multiplier = c.multiplier;
        state.TripletAccent = true;
        const Audition audition = AuditionOf(state, c.tempo);
        EXPECT_EQ(audition.ms, c.ms) << c.name;
        EXPECT_EQ(audition.velocity, c.velocity) << c.name;
    }
}

// The audition is taken from the state copied before the third insert, because that insert clears
// the triplet; the third note is still heard at 333 ms.
TEST(NoteEntryTest, ThirdTripletNoteIsHeardAtItsTripletLength)
{
    EntryState state;
    state.AttributeIndex = AttributeTriplet;
    state.BaseDuration = 0.5;
    Voice voice;
    InsertNote(voice, 60, state);
    InsertNote(voice, 62, state);
    const EntryState before = state;
    InsertNote(voice, 64, state);
    EXPECT_EQ(AuditionOf(before, 60).ms, 333);
}

} // namespace
