/*
 * Tests the look helpers from WindowLooks. GradientLineColors gives the colour of each line of a
 * gradient, and DrawGradient paints it as a widget's background. ScaleBarHeight sets a bar's
 * height to a share of a reference's, with its foot on the reference's bottom edge. The hover
 * helpers nudge buttons on a DesignCanvas through one shared HoverState, and ColorFromBgr turns a
 * number into a colour. Canvas cases use a 4500 x 3000 twip design shown at 300 x 200 pixels,
 * which is 15 twips per pixel.
 */
#include "ui/WindowLooks.h"

#include "core/ProgramState.h"
#include "ui/DesignCanvas.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

struct GradientCase {
    const char* name;
    Rgb from, to;
    const char* mode;
    // Only the listed lines are checked, each against its expected colour.
    std::vector<std::pair<int, Rgb>> lines; // line index, expected colour
};

void PrintTo(const GradientCase& c, std::ostream* os)
{
    *os << c.name;
}

class GradientLinesTest : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientLinesTest, LinesHaveTheirColours)
{
    const GradientCase c = GetParam();
    const GradientLines lines = GradientLineColors(c.from.r, c.from.g, c.from.b, c.to.r, c.to.g, c.to.b, c.mode);
    for (const auto& [line, rgb] : c.lines)
        EXPECT_EQ(lines[line], QColor(rgb.r, rgb.g, rgb.b)) << "line " << line;
}

INSTANTIATE_TEST_SUITE_P(Cases, GradientLinesTest,
    ::testing::Values(
        // the step comes before each line: the first is already one step from colour 1,
        // and 127.5 on line 139 goes to the even 128
        GradientCase{"red to black", {255, 0, 0}, {0, 0, 0}, "i",
            {{0, {254, 0, 0}}, {139, {128, 0, 0}}, {140, {127, 0, 0}}, {279, {0, 0, 0}}, {280, {0, 0, 0}}}},
        GradientCase{"mode compared in lower case", {255, 0, 0}, {0, 0, 0}, "I",
            {{139, {128, 0, 0}}, {279, {0, 0, 0}}}},
        // colour 1 at both edges, colour 2 in the middle; line 140 is the second ramp's first
        GradientCase{"there and back", {0, 197, 218}, {213, 255, 255}, "d2",
            {{0, {2, 197, 218}}, {139, {213, 255, 255}}, {140, {211, 255, 255}}, {279, {0, 197, 218}},
                {280, {0, 197, 218}}}},
        GradientCase{"halves to even", {0, 0, 0}, {140, 140, 140}, "i",
            {{0, {0, 0, 0}}, {1, {1, 1, 1}}, {2, {2, 2, 2}}, {4, {2, 2, 2}}, {280, {140, 140, 140}}}},
        GradientCase{"limited to 255 one step beyond white", {0, 0, 0}, {255, 255, 255}, "i",
            {{0, {1, 1, 1}}, {279, {255, 255, 255}}, {280, {255, 255, 255}}}},
        // 1 - 1.81 would cross 0, so the last line keeps 1
        GradientCase{"held at 0 or more", {1, 1, 1}, {255, 255, 255}, "d2",
            {{139, {255, 255, 255}}, {279, {1, 1, 1}}, {280, {1, 1, 1}}}}));

// With no difference the step is zero, so every line in both modes is the colour itself.
TEST(GradientLines, EqualColoursGiveOneFlatColour)
{
    for (const char* mode : {"i", "d2"}) {
        for (const QColor& line : GradientLineColors(100, 150, 200, 100, 150, 200, mode))
            ASSERT_EQ(line, QColor(100, 150, 200)) << mode;
    }
}

struct PaintCase {
    const char* direction;
    QSize size;
};

void PrintTo(const PaintCase& c, std::ostream* os)
{
    *os << c.direction << " " << c.size.width() << "x" << c.size.height();
}

class GradientPaintTest : public ::testing::TestWithParam<PaintCase> {};

// The gradient is the widget's background at any size: it is painted anew after a resize.
TEST_P(GradientPaintTest, EdgesShowTheFirstAndLastLines)
{
    const PaintCase c = GetParam();
    QWidget target;
    target.resize(200, 150);
    // The gradient is drawn at 200 x 150 and the widget is resized afterwards, so the pixels
    // checked come from a repaint at the new size.
    DrawGradient(&target, 255, 0, 0, 0, 0, 255, c.direction, "i");
    target.resize(c.size);

    const QImage image = target.grab().toImage();
    // The direction "ds", in either case, runs the gradient across the width; "ab" runs it down
    // the height, so the last line is found at the right edge or at the bottom.
    const bool acrossWidth = QString(c.direction).toLower() == "ds";
    const QPoint last = acrossWidth ? QPoint(c.size.width() - 1, c.size.height() / 2)
                                    : QPoint(c.size.width() / 2, c.size.height() - 1);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(254, 0, 1));
    EXPECT_EQ(image.pixelColor(last), QColor(0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(Sizes, GradientPaintTest,
    ::testing::Values(PaintCase{"ab", {300, 300}}, PaintCase{"ab", {640, 480}}, PaintCase{"DS", {300, 300}},
        PaintCase{"ds", {640, 480}}));

TEST(GradientPaint, DrawingAgainReplacesTheGradient)
{
    QWidget target;
    target.resize(300, 300);
    DrawGradient(&target, 255, 0, 0, 0, 0, 0, "ab", "i");
    // The second gradient, flat green, must replace the first rather than be drawn under it.
    DrawGradient(&target, 0, 255, 0, 0, 255, 0, "ab", "i");

    EXPECT_EQ(target.grab().toImage().pixelColor(0, 0), QColor(0, 255, 0));
}

struct BarCase {
    // Selects whether the bar and reference are placed on a canvas or given plain pixel geometry.
    bool onCanvas; // rects in twips on a canvas, in pixels outside one
    const char* axis;
    double fraction;
    QRectF bar;
};

void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << (c.onCanvas ? "canvas" : "pixels") << " axis " << c.axis << " fraction " << c.fraction;
}

class ScaleBarHeightTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(ScaleBarHeightTest, BarStandsOnTheReferencesBottomEdge)
{
    const BarCase c = GetParam();
    DesignCanvas canvas(4500, 3000);
    canvas.resize(300, 200);
    QWidget reference(&canvas);
    QWidget bar(&canvas);
    if (c.onCanvas) {
        // The reference spans 600 to 2100 twips down, so the bar's foot must come to rest at 2100.
        canvas.place(&reference, 300, 600, 450, 1500);
        canvas.place(&bar, 330, 900, 300, 600);
    } else {
        reference.setGeometry(20, 40, 30, 100);
        bar.setGeometry(22, 60, 20, 40);
    }

    ScaleBarHeight(&bar, &reference, c.fraction, c.axis);

    EXPECT_EQ(c.onCanvas ? canvas.designRect(&bar) : QRectF(bar.geometry()), c.bar);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleBarHeightTest,
    ::testing::Values(BarCase{true, "v", 0, {330, 2100, 300, 0}}, BarCase{true, "v", 1, {330, 600, 300, 1500}},
        BarCase{true, "v", 0.25, {330, 1725, 300, 375}}, BarCase{true, "V", 0.5, {330, 900, 300, 600}},
        BarCase{true, "x", 0.5, {330, 900, 300, 600}},
        // a share that is no number or below 0 leaves an empty bar, not an invalid size
        BarCase{true, "v", -0.5, {330, 2100, 300, 0}}, BarCase{true, "v", std::nan(""), {330, 2100, 300, 0}},
        BarCase{false, "v", 0, {22, 140, 20, 0}}, BarCase{false, "v", 1, {22, 40, 20, 100}},
        BarCase{false, "v", 0.25, {22, 115, 20, 25}}, BarCase{false, "V", 1, {22, 60, 20, 40}}));

// Two image buttons and a label button on one canvas, sharing the program's hover state.
struct HoverTest : ::testing::Test {
    HoverTest()
    {
        canvas.resize(300, 200);
        // In pixels these come to (100, 100), (150, 100) and (40, 160).
        canvas.place(first, 1500, 1500, 300, 300);
        canvas.place(second, 2250, 1500, 300, 300);
        canvas.place(picture, 600, 2400, 900, 300);
        QPalette blue = label->palette();
        blue.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(blue);
    }

    QColor labelColour() const { return label->palette().color(QPalette::WindowText); }

    // One state shared by both kinds of button, so only one look is active at a time.
    HoverState hover;
    DesignCanvas canvas{4500, 3000};
    QWidget* first = new QWidget(&canvas);
    QWidget* second = new QWidget(&canvas);
    QWidget* picture = new QWidget(&canvas);
    QLabel* label = new QLabel(QStringLiteral("Esci"), picture);
};

TEST_F(HoverTest, SecondImageWaitsAndOutPutsBackTheFirst)
{
    // The first image moves 10 twips right and down, and its old top and left are saved. The
    // second image's over is ignored while that look is active.
    SetImageButtonHover(hover, first, "over");
    SetImageButtonHover(hover, second, "over");

    EXPECT_EQ(canvas.designRect(first).topLeft(), QPointF(1510, 1510));
    EXPECT_EQ(canvas.designRect(second).topLeft(), QPointF(2250, 1500));
    EXPECT_TRUE(hover.HoverActive);
    EXPECT_EQ(hover.HoverImage, first);
    EXPECT_EQ(hover.HoverSavedTop, 1500);
    EXPECT_EQ(hover.HoverSavedLeft, 1500);

    // An out from the second image still puts back the first one, the one that was saved, and ends
    // the look.
    SetImageButtonHover(hover, second, "out");

    EXPECT_EQ(canvas.designRect(first).topLeft(), QPointF(1500, 1500));
    EXPECT_EQ(canvas.designRect(second).topLeft(), QPointF(2250, 1500));
    EXPECT_FALSE(hover.HoverActive);

    // With no look active, the second image now moves when the mouse is over it.
    SetImageButtonHover(hover, second, "over");
    EXPECT_EQ(canvas.designRect(second).topLeft(), QPointF(2260, 1510));
}

TEST_F(HoverTest, LabelButtonShiftsAndRecolours)
{
    // An out with no active look moves nothing and leaves the label blue.
    SetLabelButtonHover(hover, picture, label, "out", 255);
    EXPECT_EQ(canvas.designRect(picture).topLeft(), QPointF(600, 2400));
    EXPECT_EQ(labelColour(), QColor(Qt::blue));

    // Going over moves the picture 10 twips and colours the label from 255 read as BGR, which is
    // red.
    SetLabelButtonHover(hover, picture, label, "over", 255);
    EXPECT_EQ(canvas.designRect(picture).topLeft(), QPointF(610, 2410));
    EXPECT_EQ(labelColour(), QColor(255, 0, 0));
    EXPECT_TRUE(hover.HoverActive);

    // the look is taken: neither the same button nor an image moves again
    SetLabelButtonHover(hover, picture, label, "over", 40448);
    SetImageButtonHover(hover, first, "over");
    EXPECT_EQ(canvas.designRect(picture).topLeft(), QPointF(610, 2410));
    EXPECT_EQ(labelColour(), QColor(255, 0, 0));
    EXPECT_EQ(canvas.designRect(first).topLeft(), QPointF(1500, 1500));

    // The out puts the picture back and colours the label from the value given, 0xFF0000, which is
    // blue.
    SetLabelButtonHover(hover, picture, label, "out", 0xFF0000);
    EXPECT_EQ(canvas.designRect(picture).topLeft(), QPointF(600, 2400));
    EXPECT_EQ(labelColour(), QColor(0, 0, 255));
    EXPECT_FALSE(hover.HoverActive);
}

TEST_F(HoverTest, ImageOfADestroyedWindowIsForgotten)
{
    // The window owns gone, so resetting it destroys the image that HoverState saved.
    auto window = std::make_unique<QWidget>();
    auto* gone = new QWidget(window.get());
    gone->move(40, 40);
    SetImageButtonHover(hover, gone, "over");
    EXPECT_EQ(gone->pos(), QPoint(41, 41)); // outside a canvas: one pixel, the nearest to 10 twips

    window.reset();
    // An out after the window is gone ends the look without moving first, and a new over on first
    // works again.
    SetImageButtonHover(hover, first, "out");

    EXPECT_FALSE(hover.HoverActive);
    EXPECT_EQ(canvas.designRect(first).topLeft(), QPointF(1500, 1500));
    SetImageButtonHover(hover, first, "over");
    EXPECT_EQ(canvas.designRect(first).topLeft(), QPointF(1510, 1510));
}

TEST(ColorFromBgr, RedIsTheLowByte)
{
    // The low byte is red, the middle byte green and the high byte blue; 40448 is 0x9E00, so green
    // is 158.
    EXPECT_EQ(ColorFromBgr(255), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromBgr(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ColorFromBgr(40448), QColor(0, 158, 0));
    EXPECT_EQ(ColorFromBgr(0x0085AFF6), QColor(0xF6, 0xAF, 0x85));
}

} // namespace
