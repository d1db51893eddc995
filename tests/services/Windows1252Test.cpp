/*
 * Checks the two converters between Windows-1252 bytes and QString. The decoder maps every byte to
 * one character. The encoder gives std::optional bytes, with nullopt as soon as a character has no
 * byte.
 */
#include "services/Windows1252.h"

#include <gtest/gtest.h>

namespace {

// The samples cover ASCII, the 0x80 to 0x9F block with its own characters, the five bytes that
// block leaves unassigned (which decode to the C1 control of the same value), and the Latin-1
// upper half.
TEST(Windows1252Test, DecodesEveryRangeOfTheCodePage)
{
    const struct {
        unsigned char byte;
        char16_t expected;
    } cases[] = {
        {0x41, u'A'}, {0x00, u'\0'}, {0x7F, 0x007F},
        // the range where the code page has its own letters and signs
        {0x80, u'€'}, {0x85, u'…'}, {0x92, u'’'}, {0x96, u'–'}, {0x9C, u'œ'}, {0x9F, u'Ÿ'},
        // unassigned bytes keep their control code
        {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
        // Latin-1 from here on: accented Italian letters and the bookmark separator
        {0xA0, 0x00A0}, {0xE0, u'à'}, {0xE8, u'è'}, {0xF7, u'÷'}, {0xFF, u'ÿ'},
    };
    for (const auto& c : cases) {
        const QString decoded = decodeWindows1252(QByteArray(1, static_cast<char>(c.byte)));
        ASSERT_EQ(decoded.size(), 1) << int(c.byte);
        EXPECT_EQ(int(decoded.at(0).unicode()), int(c.expected)) << "byte " << int(c.byte);
    }
}

TEST(Windows1252Test, KeepsLengthAndOrderOfLongerText)
{
    EXPECT_EQ(decodeWindows1252("Velocit\xe0 \x93x\x94;\r\n"), QString::fromUtf8("Velocità “x”;\r\n"));
    EXPECT_EQ(decodeWindows1252(QByteArray()), QString());
}

// All 256 bytes must survive decode then encode, including the unassigned ones, so their C1
// characters must encode back to the same byte.
TEST(Windows1252Test, EncodesEveryByteBackToItself)
{
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte.append(static_cast<char>(byte));
    EXPECT_EQ(encodeWindows1252(decodeWindows1252(everyByte)), everyByte);
}

// U+0080 has no byte because 0x80 decodes to the euro sign. A lone surrogate or CJK character also
// gives nullopt, while empty text gives an empty array rather than nullopt.
TEST(Windows1252Test, TextOutsideTheCodePageHasNoBytes)
{
    EXPECT_EQ(encodeWindows1252(QString::fromUtf8("1 ÷ 8 ÷ perché €")), QByteArray("1 \xf7 8 \xf7 perch\xe9 \x80"));
    EXPECT_EQ(encodeWindows1252(u""), QByteArray());
    for (const char16_t outside : {char16_t(0x0080), char16_t(0x0100), char16_t(0x65E5), char16_t(0xD83D)})
        EXPECT_EQ(encodeWindows1252(QString(QChar(outside))), std::nullopt) << int(outside);
}

} // namespace
