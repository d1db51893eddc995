/*
 * Checks the pure metronome helpers: TakeAccentLetter, which turns one accent-pattern letter into
 * the beat's key and light colour in MetronomeState, and NextTimeSignature with IsCyclePattern,
 * which step the time-signature caption through its fixed cycle with the accent pattern for each
 * step.
 */
#include "core/ProgramState.h"
#include "metronome/Accents.h"

#include <gtest/gtest.h>

namespace {

TEST(AccentsTest, EachLetterTakesItsKeyAndColourOthersRepeatThePreviousBeat)
{
    // The walk below needs distinct keys for a, b and c so each step shows which letter was taken.
    MetronomeState metronome;
    metronome.settings.AccentKeyA = 76;
    metronome.settings.AccentKeyB = 85;
    metronome.settings.AccentKeyC = 33;
    struct Step {
        char16_t letter;
        int key;
        int colour;
    };
    // Upper-case letters are not accents: the comparison is case-sensitive.
    const Step walk[] = {
        {u'x', 0, 0},
        {u'b', 85, accent_colour::Green},
        {u'A', 85, accent_colour::Green},
        {u'c', 33, accent_colour::Blue},
        {u' ', 33, accent_colour::Blue},
        {u'a', 76, accent_colour::Red},
        {u'.', 76, accent_colour::Red},
    };
    // The steps share one state, so a non-letter repeats whatever the step before set; 'x' comes
    // first and leaves the initial 0 key and colour.
    for (const Step& s : walk) {
        TakeAccentLetter(metronome, QChar(s.letter));
        EXPECT_EQ(metronome.BeatKey, s.key) << "after " << char(s.letter);
        EXPECT_EQ(metronome.BeatLightColor, s.colour) << "after " << char(s.letter);
    }
}

TEST(AccentsTest, TimeSignatureCycleReturnsToTwoFourFromAnyOtherCaption)
{
    const struct {
        const char* before;
        const char* after;
        const char* pattern;
    } cases[] = {
        {"2/4", "3/4", "abb"},
        {"3/4", "4/4", "abbb"},
        {"4/4", "6/8", "abbcbb"},
        {"6/8", "2/4", "ab"},
        {"P.", "2/4", "ab"},
        {"5/4", "2/4", "ab"},
        {"", "2/4", "ab"},
    };
    // The four cycle captions advance in turn; any other caption, including "P." and the empty
    // string, restarts at 2/4 with pattern "ab".
    for (const auto& c : cases) {
        const TimeSignatureStep step = NextTimeSignature(QString::fromLatin1(c.before));
        EXPECT_EQ(step.caption, QString::fromLatin1(c.after)) << "from " << c.before;
        EXPECT_EQ(step.pattern, QString::fromLatin1(c.pattern)) << "from " << c.before;
        EXPECT_TRUE(IsCyclePattern(step.pattern));
    }
    // Only the four cycle patterns count, so case, length and letter order all matter.
    for (const char* other : {"abcb", "", "AB", "abbbb", "ba"})
        EXPECT_FALSE(IsCyclePattern(QString::fromLatin1(other))) << other;
}

} // namespace
