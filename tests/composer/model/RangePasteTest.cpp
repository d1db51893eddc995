/*
 * PasteRange appends copies of the range's elements to the end of the voice, item text as written.
 * The range is first clamped to the voice, and then NoteEnd moves to the new last index while
 * NoteStart keeps the clamped start, so -1..0 copies element 0 and gives 0..3; a start above the
 * end or beyond the voice copies nothing.
 */
#include "composer/model/RangePaste.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(RangePasteTest, AppendsTheRangeAsItStood)
{
    const struct {
        const char* name;
        int start;
        int end;
        Voice after;
    } cases[] = {
        {"Range2To3", 1, 2, {"60;62;64;62;64;", "1;0,5;2;0,5;2;", "n;s;a;s;a;", 1, 4}},
        {"WholeVoice", 0, 2, {"60;62;64;60;62;64;", "1;0,5;2;1;0,5;2;", "n;s;a;n;s;a;", 0, 5}},
        {"StartAboveEnd", 2, 1, {"60;62;64;", "1;0,5;2;", "n;s;a;", 2, 2}},
        {"EndBeyondTheVoice", 2, 7, {"60;62;64;64;", "1;0,5;2;2;", "n;s;a;a;", 2, 3}},
        {"StartBeyondTheVoice", 5, 7, {"60;62;64;", "1;0,5;2;", "n;s;a;", 2, 2}},
        {"StartBeforeTheVoice", -1, 0, {"60;62;64;60;", "1;0,5;2;1;", "n;s;a;n;", 0, 3}},
    };
    for (const auto& c : cases) {
        Voice voice{"60;62;64;", "1;0,5;2;", "n;s;a;", c.start, c.end};
        PasteRange(voice, c.start, c.end);
        EXPECT_EQ(voice, c.after) << c.name;
        // In every case the range ends at the last element afterwards.
        EXPECT_EQ(voice.NoteCount(), c.after.NoteEnd + 1) << c.name;
    }
}

// With no elements nothing is copied and the range keeps its defaults.
TEST(RangePasteTest, EmptyVoiceStaysEmpty)
{
    Voice voice;
    PasteRange(voice, 0, 2);
    EXPECT_EQ(voice, Voice());
}

} // namespace
