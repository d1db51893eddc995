/*
 * Checks TransposeVoices on a four-voice score. It shifts every note of every voice by a number of
 * semitones and returns true. When any shifted note would leave the keyboard, or any item is no
 * note, it returns false and leaves the score as it was. Rests keep their text, and durations,
 * letters and ranges stay as they were. The shifts the shared melody passes and refuses bound the
 * keyboard at 36..95.
 */
#include "composer/model/Transposition.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Soprano 40..90, a contralto with rests, an empty tenore, a basso of rests only.
VoiceScore melody()
{
    VoiceScore score;
    // The braces fill the notes, durations and letters, then the start and end of the range; each
    // item ends in a semicolon.
    score.voices[Soprano] = Voice{"40;00;90;", "1;0,5;1,5;", "n;p;a;", 1, 2};
    score.voices[Contralto] = Voice{"00;50;0;", "1;2;1;", "p;s;p;", 0, 2};
    score.voices[Basso] = Voice{"00;00;", "2;2;", "p;p;", 0, 1};
    return score;
}

TEST(TranspositionTest, AppliedWhenEveryNoteStaysOnTheKeyboard)
{
    const struct {
        int semitones;
        const char* soprano;
        const char* contralto;
    } cases[] = {
        {5, "45;00;95;", "00;55;0;"},
        {-4, "36;00;86;", "00;46;0;"},
        {1, "41;00;91;", "00;51;0;"},
    };
    for (const auto& c : cases) {
        VoiceScore score = melody();
        ASSERT_TRUE(TransposeVoices(score, c.semitones)) << c.semitones;
        VoiceScore expected = melody();
        expected.voices[Soprano].NoteString = c.soprano;
        expected.voices[Contralto].NoteString = c.contralto;
        // durations, letters, ranges and the rests-only and empty voices are as they were
        for (int v = 0; v < VoiceCount; ++v)
            EXPECT_EQ(score.voices[v], expected.voices[v]) << c.semitones << " voice " << v;
    }
}

TEST(TranspositionTest, RefusedAsAWholeWhenAnyNoteWouldLeave)
{
    // A shift of 6 would lift 90 to 96 and -5 would drop 40 to 35, each one past the farthest the
    // passing cases reach.
    for (const int semitones : {6, -5, 12, -12}) {
        VoiceScore score = melody();
        EXPECT_FALSE(TransposeVoices(score, semitones)) << semitones;
        for (int v = 0; v < VoiceCount; ++v)
            EXPECT_EQ(score.voices[v], melody().voices[v]) << semitones;
    }
}

TEST(TranspositionTest, ALowerVoiceAloneCanRefuse)
{
    VoiceScore score = melody();
    score.voices[Tenore] = Voice{"38;", "1;", "n;", 0, 0};
    EXPECT_FALSE(TransposeVoices(score, -3));
    // The soprano comes before the tenore yet stays untouched, so every voice is checked before
    // any is written.
    EXPECT_EQ(score.voices[Soprano].NoteString, "40;00;90;");
}

TEST(TranspositionTest, AnItemThatIsNoNoteRefuses)
{
    VoiceScore score = melody();
    score.voices[Tenore] = Voice{"6x;", "1;", "n;", 0, 0};
    EXPECT_FALSE(TransposeVoices(score, 1));
    EXPECT_EQ(score.voices[Soprano].NoteString, "40;00;90;");
}

} // namespace
