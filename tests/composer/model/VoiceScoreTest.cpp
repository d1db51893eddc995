/*
 * Checks the voice model: the voice words, and how appending, inserting, deleting and clearing
 * keep the semicolon-terminated note, duration and letter strings aligned and the range's start
 * and end inside the voice. It also checks how durations are read and how NameLine builds a line
 * of note names. Most tests build their voices with voiceOf, which fills the three strings and
 * passes the voice to SplitVoiceStrings.
 */
#include "composer/model/VoiceScore.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

Voice voiceOf(const QString& notes, const QString& durations, const QString& letters, int start = 0)
{
    Voice voice{notes, durations, letters, start, -1};
    SplitVoiceStrings(voice);
    return voice;
}

// Names a note for NameLine. 0 is a rest, written P. Notes 36..95 take the name of their pitch
// class, so 60 % 12 = 0 gives Do and 67 % 12 = 7 gives Sol. Anything else gets an empty name.
QString italianName(int note)
{
    static const char* names[] = {"Do", "Do#", "Re", "Re#", "Mi", "Fa", "Fa#", "Sol", "Sol#", "La", "La#", "Si"};
    if (note == 0)
        return QStringLiteral("P");
    return note >= 36 && note <= 95 ? QString::fromLatin1(names[note % 12]) : QString();
}

TEST(VoiceScoreTest, VoiceWords)
{
    for (const VoiceIndex voice : {Soprano, Contralto, Tenore, Basso})
        EXPECT_EQ(VoiceOfWord(VoiceWord(voice)), voice);
    EXPECT_EQ(VoiceWord(Tenore), "tenore");
    // Words are matched exactly: the capitalised Soprano and the empty text are refused.
    EXPECT_EQ(VoiceOfWord(u"Soprano"), std::nullopt);
    EXPECT_EQ(VoiceOfWord(u""), std::nullopt);
}

TEST(VoiceScoreTest, EveryChangeEndsTheRangeAtTheLastElement)
{
    Voice voice;
    EXPECT_EQ(voice.NoteCount(), 0);
    AppendElement(voice, "60", "1", "n");
    EXPECT_EQ(voice.NoteCount(), 1);
    EXPECT_EQ(voice.NoteStart, 0);
    EXPECT_EQ(voice.NoteEnd, 0);
    EXPECT_EQ(voice.NoteString, "60;");
    EXPECT_EQ(voice.NoteRitString, "1;");
    EXPECT_EQ(voice.NoteAtValString, "n;");

    AppendElement(voice, "62", "0,5", "s");
    AppendElement(voice, "00", "1", "p");
    // The range is set by hand to show that the next append moves only the end.
    voice.NoteStart = 1; // the user's start
    voice.NoteEnd = 1;   // and end
    AppendElement(voice, "64", "2", "a");
    EXPECT_EQ(voice.NoteStart, 1) << "the user's start stays";
    EXPECT_EQ(voice.NoteEnd, 3);
}

TEST(VoiceScoreTest, StartNeverStaysBeyondTheVoice)
{
    VoiceScore score;
    score.VoceAtt = Contralto;
    score.active() = voiceOf("60;62;64;65;", "1;1;1;1;", "n;n;n;n;", 3);
    EXPECT_EQ(score.active().NoteStart, 3);
    // Four elements with start 3: after the delete only indices 0..2 remain, so start and end both
    // fall to 2.
    ASSERT_TRUE(DeleteLastElement(score));
    EXPECT_EQ(score.active().NoteStart, 2);
    EXPECT_EQ(score.active().NoteEnd, 2);
    ASSERT_TRUE(DeleteLastElement(score));
    EXPECT_EQ(score.active().NoteStart, 1);
}

TEST(VoiceScoreTest, DeletingTheLastElement)
{
    VoiceScore score;
    score.active() = voiceOf("60;62;64;65;", "1;0,5;1,5;1;", "n;s;t;a;", 1);
    ASSERT_TRUE(DeleteLastElement(score));
    // Unlike the contralto above, the soprano's start goes back to 0 rather than staying at 1.
    EXPECT_EQ(score.active(), (Voice{"60;62;64;", "1;0,5;1,5;", "n;s;t;", 0, 2}))
        << "the soprano's range is the whole melody again";

    // Elements are items whatever their texts: a rest written "0" is one element.
    score.active() = voiceOf("0;", "1;", "p;");
    ASSERT_TRUE(DeleteLastElement(score));
    // An emptied voice has start 0 and end -1.
    EXPECT_EQ(score.active(), (Voice{"", "", "", 0, -1}));
    EXPECT_FALSE(DeleteLastElement(score)) << "nothing left to delete";
}

TEST(VoiceScoreTest, InsertAndRemoveOneElement)
{
    Voice voice = voiceOf("60;62;", "1;2;", "n;s;");
    EXPECT_FALSE(InsertElementAfter(voice, 2, "64", "1", "n"));
    EXPECT_FALSE(InsertElementAfter(voice, -2, "64", "1", "n"));
    ASSERT_TRUE(InsertElementAfter(voice, 1, "64", "0,5", "t"));
    ASSERT_TRUE(InsertElementAfter(voice, -1, "00", "4", "p"));
    // With two elements, index 2 (past the last) and -2 are refused, while -1 inserts before the
    // first. The end follows the new last index, 3.
    EXPECT_EQ(voice, (Voice{"00;60;62;64;", "4;1;2;0,5;", "p;n;s;t;", 0, 3}));

    EXPECT_FALSE(RemoveNoteFromVoice(voice, 4));
    ASSERT_TRUE(RemoveNoteFromVoice(voice, 0));
    // After index 0 goes, the voice is 60;62;64;, so index 1 now removes 62.
    ASSERT_TRUE(RemoveNoteFromVoice(voice, 1));
    EXPECT_EQ(voice, (Voice{"60;64;", "1;0,5;", "n;t;", 0, 1}));
}

TEST(VoiceScoreTest, ClearScoreEmptiesEveryVoice)
{
    VoiceScore score;
    for (Voice& voice : score.voices)
        voice = voiceOf("60;62;", "1;1;", "n;n;", 1);
    score.VoceAtt = Basso;
    ClearScore(score);
    for (const Voice& voice : score.voices) {
        EXPECT_EQ(voice, Voice());
        EXPECT_EQ(voice.NoteCount(), 0);
    }
}

TEST(VoiceScoreTest, DurationsAreReadWithEitherSeparator)
{
    const Voice voice = voiceOf("60;62;64;65;", "1;0,5;0.25;x;", "n;n;n;n;");
    // The x reads as no number and counts 0; 0,5 and 0.25 show both separators.
    EXPECT_EQ(VoiceDurations(voice), (std::vector<double>{1, 0.5, 0.25, 0}))
        << "an item that is no number takes no time";
}

TEST(VoiceScoreTest, NameLine)
{
    const struct {
        const char* notes;
        int last;
        const char* line;
    } cases[] = {
        {"60;62;00;64;", 3, "Do;Re;P;Mi;"},
        {"60;62;00;64;", 1, "Do;Re;"},
        {"60;62;00;64;", 9, "Do;Re;P;Mi;"}, // an end beyond the voice stops at its last element
        {"60;62;00;64;", -1, ""},
        {"60;6x;300;0;", 3, "Do;;;P;"},   // items that are no note name nothing
        {"", 3, ""},
        // 41 characters: the first name is cut
        {"67;67;60;60;60;60;60;60;60;60;60;60;60;", 12, "ol;Sol;Do;Do;Do;Do;Do;Do;Do;Do;Do;Do;Do;"},
    };
    for (const auto& c : cases) {
        const Voice voice = voiceOf(c.notes, "", "");
        EXPECT_EQ(NameLine(voice, c.last, italianName), c.line) << c.notes << " through " << c.last;
    }
}

} // namespace
