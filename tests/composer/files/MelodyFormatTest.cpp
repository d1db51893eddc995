/*
 * Checks the melody file format in both directions. MelodyBytes turns a Melody into CR LF lines or
 * refuses it, and ReadMelody gives either a Melody or a MelodyDamage naming the first bad line.
 * The layout these cases fix is three soprano lists (notes, durations, letters), a tempo line, and
 * a program line that may carry a metronome as "program;beats;unit;start". An optional bookmark
 * line follows, then a "voice;program" header with three lists for each lower voice that has
 * elements. Helpers build voices from their three strings and read files with damage reported as a
 * test failure, so the cases compare whole Melody values.
 */
#include "composer/files/MelodyFormat.h"

#include "composer/model/DurationText.h"
#include "support/MelodyFixtures.h"
#include "support/QStringPrinter.h"
#include "support/ScopedNumberLocale.h"

#include <gtest/gtest.h>

namespace {

// Bytes of a file whose lines each end in CR LF.
QByteArray fileOf(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

Voice lists(const QString& notes, const QString& durations, const QString& letters)
{
    Voice voice{notes, durations, letters};
    // Fills the rest of the voice from its three strings, so it compares equal to a voice the
    // reader builds.
    SplitVoiceStrings(voice);
    return voice;
}

Melody sopranoOnly()
{
    Melody melody;
    // Three elements, with durations in decimal-comma form. The third, note 00 with letter p, is
    // written as a rest.
    melody.voices[Soprano] = lists("60;62;00;", "1;0,5;2;", "n;s;p;");
    melody.tempo = 60;
    melody.programs[Soprano] = 16;
    return melody;
}

Melody read(const QByteArray& bytes)
{
    const MelodyReading reading = ReadMelody(bytes);
    if (const auto* damage = std::get_if<MelodyDamage>(&reading))
        ADD_FAILURE() << "damaged line " << damage->line;
    // An empty Melody after damage lets the comparison run on, and ADD_FAILURE does not stop the
    // loop over cases.
    return std::holds_alternative<Melody>(reading) ? std::get<Melody>(reading) : Melody();
}

TEST(MelodyFormatTest, WritesEveryLineAsTheFileHoldsIt)
{
    // Items read "start ÷ end ÷ name", and each ends in a semicolon. The expected bytes show each
    // ÷ written as the single byte 0xF7.
    const QString whole = QString::fromUtf8("1 ÷ 3 ÷ Intero brano");
    const QString theme = QString::fromUtf8("2 ÷ 3 ÷ tema");
    const struct {
        const char* name;
        Melody melody;
        QByteArray bytes;
    } cases[] = {
        {"SopranoOnly", sopranoOnly(), fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", " 16 "})},
        {"HighestProgram",
            [] { Melody m = sopranoOnly(); m.programs[Soprano] = 127; m.tempo = 250; return m; }(),
            fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 250 ", " 127 "})},
        {"MetronomeOn",
            [] { Melody m = sopranoOnly(); m.metronome = MelodyMetronome{4, 4, 1}; return m; }(),
            fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", "16;4;4;1"})},
        {"Bookmarks",
            [&] { Melody m = sopranoOnly(); m.bookmarks = {whole, theme}; return m; }(),
            fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", " 16 ",
                "1 \xf7 3 \xf7 Intero brano;2 \xf7 3 \xf7 tema;"})},
        {"LowerVoicesInTheirOrder",
            [] {
                Melody m = sopranoOnly();
                m.voices[Basso] = lists("36;", "4;", "n;");
                m.programs[Basso] = 32;
                // Contralto is assigned after basso yet written first: blocks follow voice order,
                // and an empty tenore gets none.
                m.voices[Contralto] = lists("55;57;", "2;2;", "a;t;");
                m.programs[Contralto] = 0;
                m.programs[Tenore] = 40; // an empty voice has no block
                return m;
            }(),
            fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", " 16 ", "contralto;0", "55;57;", "2;2;",
                "a;t;", "basso;32", "36;", "4;", "n;"})},
        {"EmptySoprano",
            [] { Melody m; m.programs[Soprano] = 16; return m; }(),
            fileOf({"", "", "", " 60 ", " 16 "})},
    };
    for (const auto& c : cases) {
        // nullopt means the melody cannot be written; the next test shows one such case.
        const std::optional<QByteArray> bytes = MelodyBytes(c.melody);
        ASSERT_TRUE(bytes) << c.name;
        EXPECT_EQ(*bytes, c.bytes) << c.name;
        Melody expected = c.melody;
        // Tenore is the only voice here with a program and no elements. With no block to carry it,
        // the program is not read back.
        if (expected.voices[Tenore].isEmpty())
            expected.programs[Tenore].reset();
        EXPECT_EQ(read(*bytes), expected) << c.name << " read back";
    }
}

TEST(MelodyFormatTest, NamesTheCodePageLacksAreNotWritten)
{
    Melody melody = sopranoOnly();
    // The second name has characters outside the one-byte code page, so the whole melody is
    // refused and no bytes are given.
    melody.bookmarks = {QString::fromUtf8("1 ÷ 3 ÷ x"), QString::fromUtf8("1 ÷ 2 ÷ 日本")};
    EXPECT_EQ(MelodyBytes(melody), std::nullopt);
}

TEST(MelodyFormatTest, ReadsBackEqualUnderEitherNumberFormat)
{
    for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
        // Sets the number format for this scope only. Writing under each locale and reading under
        // each gives four crossings, all of which must read back equal.
        const ScopedNumberLocale format(locale);
        Melody melody;
        QString durations;
        // 2/3 and 0.125 * 2 / 3 = 1/12 have no finite decimal form, so equality shows the text
        // from DurationText reads back as the same value.
        for (const double quarters : {1.0, 0.5, 2.0 / 3, 0.125 * 2 / 3, 1.5})
            durations += DurationText(quarters) + u';';
        melody.voices[Soprano] = lists("60;62;64;65;67;", durations, "n;a;n;n;t;");
        melody.voices[Tenore] = lists("48;", DurationText(0.75) + u';', "s;");
        // Contralto and basso have no elements and no program, so the melody equals what is read
        // without asWritten-style clearing.
        melody.programs = {5, std::nullopt, 7, std::nullopt};
        melody.metronome = MelodyMetronome{3, 8, 2};
        for (const QLocale& readUnder : {PointLocale(), CommaLocale()}) {
            const ScopedNumberLocale other(readUnder);
            EXPECT_EQ(read(*MelodyBytes(melody)), melody) << locale.name().toStdString();
        }
    }
}

TEST(MelodyFormatTest, ReadsFilesFromElsewhere)
{
    // This fixture is written back byte for byte, so the writer reproduces each of its lines
    // exactly, CR LF included.
    const Melody crlf = read(MelodyFixture("four-voices.mel"));
    EXPECT_EQ(crlf.voices[Soprano].NoteCount(), 8);
    // Eight notes end at 7, so NoteEnd holds the last element's zero-based index after reading.
    EXPECT_EQ(crlf.voices[Soprano].NoteEnd, 7);
    EXPECT_EQ(crlf.voices[Basso].NoteString, "36;43;36;");
    EXPECT_EQ(crlf.tempo, 90);
    EXPECT_EQ(crlf.programs, (std::array<std::optional<int>, 4>{19, 40, 42, 32}));
    EXPECT_EQ(crlf.metronome, (MelodyMetronome{3, 4, 2}));
    EXPECT_EQ(crlf.bookmarks.size(), 3);
    EXPECT_EQ(crlf.bookmarks[2], QString::fromUtf8("5 ÷ 7 ÷ terzina"));
    EXPECT_EQ(MelodyBytes(crlf), MelodyFixture("four-voices.mel")) << "written back byte for byte";

    // LF alone, point decimals, an exponent, no final break
    const Melody lf = read(MelodyFixture("soprano-lf.mel"));
    // The duration string is kept as the file holds it, point decimals and exponent included, and
    // not rewritten in the writer's form.
    EXPECT_EQ(lf.voices[Soprano].NoteRitString, "1.5;0.5;1;8.33333333333333E-02;0.25;");
    EXPECT_EQ(lf.tempo, 120);
    EXPECT_EQ(lf.programs[Soprano], 0);
    EXPECT_EQ(lf.metronome, std::nullopt);

    // blocks in any order, an unknown header passed over, trailing blank lines
    const Melody blocks = read(MelodyFixture("blocks-any-order.mel"));
    // Blocks may come in any order; each lands in the voice its header names.
    EXPECT_EQ(blocks.voices[Basso].NoteString, "36;38;");
    EXPECT_EQ(blocks.voices[Contralto].NoteString, "55;");
    EXPECT_EQ(blocks.programs, (std::array<std::optional<int>, 4>{16, 41, std::nullopt, 33}))
        << "a voice without a block keeps its program";
}

TEST(MelodyFormatTest, LineEndsOfEveryKind)
{
    const Melody expected = sopranoOnly();
    // LF, lone CR, CR LF with no final break, and CR LF with trailing blank and space-only lines
    // all read as the same melody.
    for (const char* bytes : {
             "60;62;00;\n1;0,5;2;\nn;s;p;\n 60 \n 16 \n",
             "60;62;00;\r1;0,5;2;\rn;s;p;\r 60 \r 16 ",
             "60;62;00;\r\n1;0,5;2;\r\nn;s;p;\r\n 60 \r\n 16 ",
             "60;62;00;\r\n1;0,5;2;\r\nn;s;p;\r\n 60 \r\n 16 \r\n\r\n\r\n  \r\n",
         })
        EXPECT_EQ(read(bytes), expected) << bytes;
}

TEST(MelodyFormatTest, ReadingRulesForTheOptionalLines)
{
    const Melody plain = sopranoOnly();
    const struct {
        const char* name;
        QByteArray bytes;
        // The melody the reader must return, built from plain with only the differing fields
        // changed.
        Melody expected;
    } cases[] = {
        {"StartBeatAboveTheBeatsIsTheFirst",
            fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", "16;4;4;9"}),
            [&] { Melody m = plain; m.metronome = MelodyMetronome{4, 4, 1}; return m; }()},
        {"BarNeverChosen", fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", "16;2;4;5"}),
            [&] { Melody m = plain; m.metronome = MelodyMetronome{2, 4, 1}; return m; }()},
        {"ProgramWithBlanks", fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", " 16;4;4;1 "}),
            [&] { Melody m = plain; m.metronome = MelodyMetronome{4, 4, 1}; return m; }()},
        {"AFourthBlockIsIgnored",
            fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", " 16 ", "tenore;1", "48;", "1;", "n;",
                "tenore;2", "50;", "1;", "n;", "basso;3", "36;", "1;", "n;", "contralto;4", "x", "y", "z"}),
            [&] {
                Melody m = plain;
                m.voices[Tenore] = lists("50;", "1;", "n;");
                m.programs[Tenore] = 2;
                m.programs[Basso] = 3;
                m.voices[Basso] = lists("36;", "1;", "n;");
                return m;
            }()},
        {"UnknownHeadersUseUpTheAttempts",
            fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", " 16 ", "Contralto;1", "soprano;2", "",
                "basso;3", "36;", "1;", "n;"}),
            plain},
        {"EmptyBlockGivesItsProgram",
            fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", " 16 ", "tenore;7", "", "", ""}),
            [&] { Melody m = plain; m.programs[Tenore] = 7; return m; }()},
        {"StaleAndOddBookmarksKeptAsTheyStand",
            fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", " 16 ",
                "1 \xf7 3 \xf7;7 \xf7 9 \xf7 old;2 \xf7 3 \xf7 a\xf7" "b;"}),
            [&] {
                Melody m = plain;
                m.bookmarks = {QString::fromUtf8("1 ÷ 3 ÷"), QString::fromUtf8("7 ÷ 9 ÷ old"),
                    QString::fromUtf8("2 ÷ 3 ÷ a÷b")};
                return m;
            }()},
        {"EmptyLineBeforeTheBlocks",
            fileOf({"60;62;00;", "1;0,5;2;", "n;s;p;", " 60 ", " 16 ", "", "basso;3", "36;", "1;", "n;"}),
            [&] {
                Melody m = plain;
                m.programs[Basso] = 3;
                m.voices[Basso] = lists("36;", "1;", "n;");
                return m;
            }()},
        {"RestWrittenAsOneZero", fileOf({"0;", "1;", "p;", " 60 ", " 16 "}),
            [&] { Melody m = plain; m.voices[Soprano] = lists("0;", "1;", "p;"); return m; }()},
        {"EmptySopranoWithAContralto",
            fileOf({"", "", "", " 60 ", " 16 ", "contralto;1", "60;", "1;", "n;"}),
            [&] {
                Melody m = plain;
                m.voices[Soprano] = Voice();
                m.voices[Contralto] = lists("60;", "1;", "n;");
                m.programs[Contralto] = 1;
                return m;
            }()},
    };
    // Each case is named in its failure message, so one bad case does not hide which others
    // passed.
    for (const auto& c : cases)
        EXPECT_EQ(read(c.bytes), c.expected) << c.name;
}

TEST(MelodyFormatTest, DamagedFilesNameTheirFirstBadLine)
{
    // The ranges these cases set out: notes from 36 to 95, with 35, 96 and three digits rejected,
    // while one or two zeros are a rest. Tempo 19 and 300 fail while 250 reads. Programs 0 to 127
    // read and 128 fails. Beats 0 and 10 fail, a unit of 3 fails while 4 and 8 read, and a start
    // beat of 0 fails. A start above the beats, however, is read as 1.
    const struct {
        const char* name;
        QByteArray bytes;
        // The one-based line the reader rejects. A missing line is named by the number it would
        // have had, as with 5 for a four-line file and 9 for a block cut after its second list.
        int line;
    } cases[] = {
        {"Empty", "", 1},
        {"FourLines", fileOf({"60;", "1;", "n;", " 60 "}), 5},
        {"SopranoDurationShort", fileOf({"60;62;", "1;", "n;n;", " 60 ", " 16 "}), 2},
        {"SopranoLetterLong", fileOf({"60;62;", "1;1;", "n;n;n;", " 60 ", " 16 "}), 3},
        {"NoteAboveTheKeyboard", fileOf({"96;", "1;", "n;", " 60 ", " 16 "}), 1},
        {"NoteBelowTheKeyboard", fileOf({"35;", "1;", "n;", " 60 ", " 16 "}), 1},
        {"NoteWithThreeDigits", fileOf({"060;", "1;", "n;", " 60 ", " 16 "}), 1},
        {"ListWithoutFinalSemicolon", fileOf({"60;62", "1;1;", "n;n;", " 60 ", " 16 "}), 1},
        {"DurationNan", fileOf({"60;", "nan;", "n;", " 60 ", " 16 "}), 2},
        {"DurationNegative", fileOf({"60;", "-1;", "n;", " 60 ", " 16 "}), 2},
        {"DurationInfinite", fileOf({"60;", "1E+999;", "n;", " 60 ", " 16 "}), 2},
        {"LetterUnknown", fileOf({"60;", "1;", "x;", " 60 ", " 16 "}), 3},
        {"TempoTooFast", fileOf({"60;", "1;", "n;", " 300 ", " 16 "}), 4},
        {"TempoTooSlow", fileOf({"60;", "1;", "n;", " 19 ", " 16 "}), 4},
        {"TempoNoNumber", fileOf({"60;", "1;", "n;", " sixty ", " 16 "}), 4},
        {"ProgramTooHigh", fileOf({"60;", "1;", "n;", " 60 ", " 128 "}), 5},
        {"ProgramMissing", fileOf({"60;", "1;", "n;", " 60 ", ""}), 5},
        {"BeatsTen", fileOf({"60;", "1;", "n;", " 60 ", "16;10;4;1"}), 5},
        {"BeatsZero", fileOf({"60;", "1;", "n;", " 60 ", "16;0;4;1"}), 5},
        {"UnitThree", fileOf({"60;", "1;", "n;", " 60 ", "16;4;3;1"}), 5},
        {"StartBeatZero", fileOf({"60;", "1;", "n;", " 60 ", "16;4;4;0"}), 5},
        {"MetronomeFieldMissing", fileOf({"60;", "1;", "n;", " 60 ", "16;4;4"}), 5},
        {"HeaderProgramNoNumber", fileOf({"60;", "1;", "n;", " 60 ", " 16 ", "contralto;x", "60;", "1;", "n;"}), 6},
        {"HeaderProgramTooHigh", fileOf({"60;", "1;", "n;", " 60 ", " 16 ", "basso;200", "60;", "1;", "n;"}), 6},
        {"BlockCutShort", fileOf({"60;", "1;", "n;", " 60 ", " 16 ", "basso;1", "60;", "1;"}), 9},
        {"BassoDurationShort",
            fileOf({"60;", "1;", "n;", " 60 ", " 16 ", "contralto;1", "60;", "1;", "n;", "basso;2", "36;38;",
                "1;", "n;n;"}),
            12},
        {"BookmarkNotAnItem", fileOf({"60;", "1;", "n;", " 60 ", " 16 ", "1 \xf7 1 \xf7 x;tema;"}), 6},
        {"BookmarkLineWithoutFinalSemicolon",
            fileOf({"60;", "1;", "n;", " 60 ", " 16 ", "1 \xf7 2 \xf7 x;1 \xf7 1 \xf7 y;2 \xf7 2 \xf7 z"}), 6},
        {"HeaderWithoutProgram",
            fileOf({"60;", "1;", "n;", " 60 ", " 16 ", "1 \xf7 1 \xf7 x;1 \xf7 1 \xf7 y;", "tenore"}), 7},
    };
    for (const auto& c : cases) {
        const MelodyReading reading = ReadMelody(c.bytes);
        ASSERT_TRUE(std::holds_alternative<MelodyDamage>(reading)) << c.name;
        EXPECT_EQ(std::get<MelodyDamage>(reading).line, c.line) << c.name;
    }
}

} // namespace
