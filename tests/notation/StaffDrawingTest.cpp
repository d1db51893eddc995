/*
 * Checks the helpers that draw a five-line staff with a music font. The tests compute
 * key-signature step lists, check where glyphs land on the staff and which right edge each draw
 * call returns, and check that drawing still works when the font is absent. Each drawing test
 * paints onto a white 400 by 400 image and takes the bounding box of its dark pixels as the ink.
 * It then compares that box with staff geometry in which step 0 is the bottom line and each step
 * is half a space.
 */
#include "notation/StaffDrawing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace notation;

TEST(StaffDrawing, BassClefSignaturesSitTwoStepsBelowTreble)
{
    // The vectors are compared element by element, so their order counts as well as their
    // contents. The last flat lands at step -1, one step below the bottom line.
    EXPECT_EQ(keySignatureSteps(Clef::Bass, 7), (std::vector<int>{6, 3, 7, 4, 1, 5, 2}));
    EXPECT_EQ(keySignatureSteps(Clef::Bass, -7), (std::vector<int>{2, 5, 1, 4, 0, 3, -1}));
    EXPECT_TRUE(keySignatureSteps(Clef::Bass, 0).empty());
}

TEST(StaffDrawing, NoSignatureHoldsMoreThanSevenAccidentals)
{
    // Counts beyond seven in either direction are expected to give exactly the seven-accidental
    // list of the same sign.
    EXPECT_EQ(keySignatureSteps(Clef::Treble, 9), keySignatureSteps(Clef::Treble, 7));
    EXPECT_EQ(keySignatureSteps(Clef::Treble, -12), keySignatureSteps(Clef::Treble, -7));
}

constexpr qreal Spacing = 20;
constexpr qreal TopLine = 100;

QImage render(const std::function<void(const StaffDrawing&)>& draw, const QString& family)
{
    // The page is filled white, so any pixel darker than mid-grey can only come from the draw
    // call.
    QImage page(400, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    draw(StaffDrawing(painter, TopLine, Spacing, family));
    return page;
}

// The box of the ink that one drawing call leaves on a blank page.
QRect inkOf(const std::function<void(const StaffDrawing&)>& draw)
{
    const QImage page = render(draw, StaffDrawing::musicFontFamily());
    QRect ink;
    // Every pixel is visited and each dark one is merged into the box. A page with no ink leaves a
    // null QRect, and right() is inclusive, so the first free column is right() + 1.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Converts a step into a pixel y. Step 8 gives 100 + 0 = 100, the top line. Step 0 gives 100 + 8 *
// 10 = 180, the bottom line. Step 5 gives 130.
qreal yOf(int step)
{
    return TopLine + (8 - step) * Spacing / 2;
}

// Describes one placement check. The draw lambda makes a single call, and each optional edge is
// checked only when the case sets it.
struct PlacementCase {
    const char* what;
    std::function<void(const StaffDrawing&)> draw;
    // the ink's top, centre and bottom as steps, or nothing where the case does not say
    std::optional<qreal> top, centre, bottom;
};

// Lets gtest name a failing case by its description instead of dumping its bytes.
void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.what;
}

class StaffDrawingPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Where the music font's symbols land against the staff, within a tenth of a space.
TEST_P(StaffDrawingPlacement, SymbolLandsOnItsStaffPosition)
{
    // Placement depends on the font's own glyph shapes, so these checks cannot run without it.
    if (StaffDrawing::musicFontFamily().isEmpty())
        GTEST_SKIP() << "the music font is not installed";
    const PlacementCase c = GetParam();
    const QRectF ink = inkOf(c.draw);
    // With Spacing 20 the tolerance is 20 / 10 + 1 = 3 pixels. That is a tenth of a space plus one
    // pixel for snapping the ink box to whole pixels.
    const qreal tolerance = Spacing / 10 + 1;
    if (c.top)
        EXPECT_NEAR(ink.top(), yOf(0) - *c.top * Spacing / 2, tolerance);
    if (c.centre)
        EXPECT_NEAR(ink.center().y(), yOf(0) - *c.centre * Spacing / 2, tolerance);
    if (c.bottom)
        EXPECT_NEAR(ink.bottom(), yOf(0) - *c.bottom * Spacing / 2, tolerance);
}

// In the stem-up quarter case the head on step 1 reaches down to step 0, and a stem of three and a
// half spaces (7 steps) up from step 1 ends at step 8. The bass clef's bottom is a fractional
// step, 1.4.
INSTANTIATE_TEST_SUITE_P(Symbols, StaffDrawingPlacement,
    ::testing::Values(
        PlacementCase{"whole note on the bottom line", [](auto& s) { s.drawNote(Duration::Whole, 0, 50, Stem::Up); },
            {}, 0.0, {}},
        PlacementCase{"whole note in the third space", [](auto& s) { s.drawNote(Duration::Whole, 5, 50, Stem::Up); },
            {}, 5.0, {}},
        PlacementCase{"quarter note with its stem up three and a half spaces",
            [](auto& s) { s.drawNote(Duration::Quarter, 1, 50, Stem::Up); }, 8.0, {}, 0.0},
        PlacementCase{"eighth note with its stem down",
            [](auto& s) { s.drawNote(Duration::Eighth, 7, 50, Stem::Down); }, 8.0, {}, 0.0},
        PlacementCase{"note head alone in the second space", [](auto& s) { s.drawNoteHead(3, 50); },
            {}, 3.0, {}},
        PlacementCase{"note head below its ledger line", [](auto& s) { s.drawNoteHead(-3, 50); },
            -2.0, {}, {}},
        PlacementCase{"whole rest hanging from the fourth line",
            [](auto& s) { s.drawRest(Duration::Whole, 50); }, 6.0, {}, {}},
        PlacementCase{"half rest sitting on the middle line",
            [](auto& s) { s.drawRest(Duration::Half, 50); }, {}, {}, 4.0},
        PlacementCase{"quarter rest across the middle line",
            [](auto& s) { s.drawRest(Duration::Quarter, 50); }, {}, 4.0, {}},
        PlacementCase{"sharp centred on its space",
            [](auto& s) { s.drawAccidental(Accidental::Sharp, 5, 50); }, {}, 5.0, {}},
        PlacementCase{"bass clef from the top line down to the second space",
            [](auto& s) { s.drawClef(Clef::Bass, 50); }, 8.0, {}, 1.4}));

// The next symbol may start right where a draw says it ended.
TEST(StaffDrawing, EachDrawReturnsTheRightEdgeOfItsInk)
{
    if (StaffDrawing::musicFontFamily().isEmpty())
        GTEST_SKIP() << "the music font is not installed";
    // For each entry the returned x must match the first pixel column right of the ink.
    const struct {
        const char* what;
        std::function<qreal(const StaffDrawing&)> draw;
    } draws[] = {
        {"treble clef", [](auto& s) { return s.drawClef(Clef::Treble, 50); }},
        {"bass clef", [](auto& s) { return s.drawClef(Clef::Bass, 50); }},
        {"flat", [](auto& s) { return s.drawAccidental(Accidental::Flat, 3, 50); }},
        {"key of four sharps", [](auto& s) { return s.drawKeySignature(Clef::Treble, 4, 50) - 0.25 * Spacing; }},
        {"half note", [](auto& s) { return s.drawNote(Duration::Half, 3, 50, Stem::Down); }},
        {"sixteenth note", [](auto& s) { return s.drawNote(Duration::Sixteenth, 3, 50, Stem::Up); }},
        {"eighth rest", [](auto& s) { return s.drawRest(Duration::Eighth, 50); }},
        {"note head", [](auto& s) { return s.drawNoteHead(3, 50); }},
        {"note head by its width", [](auto& s) { s.drawNoteHead(3, 50); return 50 + s.noteHeadWidth(); }},
    };
    for (const auto& d : draws) {
        qreal end = 0;
        const QRect ink = inkOf([&](const StaffDrawing& s) { end = d.draw(s); });
        // The tolerance of 1.5 pixels allows for anti-aliased edges that stay lighter than the ink
        // threshold.
        EXPECT_NEAR(end, ink.right() + 1, 1.5) << d.what;
    }
}

TEST(StaffDrawing, DrawsWithoutItsMusicFont)
{
    // Chains the calls the way a measure is laid out: each call starts at the x its predecessor
    // returned. A font family that cannot exist forces the fallback path.
    const QImage page = render(
        [](const StaffDrawing& s) {
            s.drawLines(10, 390);
            qreal x = s.drawClef(Clef::Treble, 20);
            x = s.drawKeySignature(Clef::Treble, -3, x);
            x = s.drawNote(Duration::SixtyFourth, 11, x, Stem::Down);
            s.drawRest(Duration::Eighth, x);
        },
        QStringLiteral("No Such Music Font"));

    // Column 12 lies inside the 10 to 390 span of the lines. The even steps 0 through 8 are the
    // five lines.
    for (int step = 0; step <= 8; step += 2)
        EXPECT_LT(qGray(page.pixel(12, int(yOf(step)))), 128) << "line at step " << step;
}

} // namespace
