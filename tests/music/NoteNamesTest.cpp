/*
 * Checks GetNoteName with Italian and letter names, GetInstrumentName over the 128 programs, and
 * IsBlackKey over the 60 keys.
 */
#include "music/NoteNames.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

struct NoteNameCase {
    int note;
    const char* italian;
    const char* letters;
};

TEST(NoteNames, EachStyleNamesNotesRestsAndTheLowExerciseNotes)
{
    // Notes 36 to 95 are named by pitch class, and 0 is the rest, P or R. Only the even 532, 534
    // and 536 get Sol, La and Si. Their odd neighbours, other low numbers, negatives and notes
    // outside 36 to 95 come back blank.
    const NoteNameCase cases[] = {{36, "Do", "C"}, {60, "Do", "C"}, {61, "Do#", "C#"}, {62, "Re", "D"},
        {63, "Re#", "D#"}, {64, "Mi", "E"}, {65, "Fa", "F"}, {66, "Fa#", "F#"}, {67, "Sol", "G"},
        {68, "Sol#", "G#"}, {69, "La", "A"}, {70, "La#", "A#"}, {71, "Si", "B"}, {95, "Si", "B"},
        {0, "P", "R"}, {532, "Sol", "G"}, {534, "La", "A"}, {536, "Si", "B"},
        {35, "", ""}, {96, "", ""}, {1, "", ""}, {531, "", ""}, {533, "", ""}, {535, "", ""},
        {537, "", ""}, {-1, "", ""}, {-36, "", ""}};
    for (const NoteNameCase& c : cases) {
        EXPECT_EQ(GetNoteName(c.note, false), c.italian) << c.note;
        EXPECT_EQ(GetNoteName(c.note, true), c.letters) << c.note;
    }
}

TEST(NoteNames, InstrumentNamesAreTheProgramsOwnList)
{
    // Programs 36 and 37 both give Slap Bass; 128 and -1 lie outside the list and give an empty
    // name.
    const std::pair<int, const char*> cases[] = {{0, "Acoustic Grand Piano"}, {4, "Rhodes Piano"},
        {10, "Music box"}, {16, "Hammond Organ"}, {23, "Tango Accordian"}, {36, "Slap Bass"},
        {37, "Slap Bass"}, {39, "Synth Bass"}, {49, "String Ensemble"}, {51, "Synth Strings"},
        {63, "Synth Brass"}, {82, "Lead (caliope lead)"}, {87, "Lead (brass + lead)"}, {103, "FX (sci-fi)"},
        {111, "Shanai"}, {126, "Applause"}, {127, "Gunshot"}, {128, ""}, {-1, ""}};
    for (const auto& [program, name] : cases)
        EXPECT_EQ(GetInstrumentName(program), name) << program;

    // Exactly five names are given twice: every other program has a name of its own.
    QSet<QString> distinct;
    for (int program = 0; program < 128; ++program) {
        ASSERT_FALSE(GetInstrumentName(program).isEmpty()) << program;
        distinct.insert(GetInstrumentName(program));
    }
    // 128 programs minus five repeated names leave 123 distinct ones.
    EXPECT_EQ(distinct.size(), 123);
}

TEST(NoteNames, BlackKeysAreTheSharpsOfTheFiveOctaveKeyboard)
{
    for (const int k : {1, 3, 6, 8, 10, 13, 46, 58})
        EXPECT_TRUE(IsBlackKey(k)) << k;
    // 60 and 61 lie outside the keyboard, so 61 is not black even though its pitch class is a
    // sharp.
    for (const int k : {0, 2, 4, 5, 7, 9, 11, 12, 59, 61, 60, -1, -11})
        EXPECT_FALSE(IsBlackKey(k)) << k;
    int black = 0;
    for (int k = 0; k < 60; ++k)
        black += IsBlackKey(k);
    // Five black keys in each of the five octaves.
    EXPECT_EQ(black, 25);
}

} // namespace
