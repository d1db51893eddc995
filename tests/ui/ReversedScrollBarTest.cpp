#include "ui/ReversedScrollBar.h"

#include "support/ScrollBarGestures.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

namespace {

constexpr int Lowest = 0;
constexpr int Highest = 98;
constexpr int Middle = 49;

// The same value as it stands on the other scale.
int Mirrored(int value)
{
    return Lowest + Highest - value;
}

struct Gesture {
    const char* name;
    std::function<void(QScrollBar&)> apply;
    // How far the value moves at least from the middle: a held arrow or track repeats its step.
    int leastMove;
};

const Gesture Gestures[] = {
    {"click on the first arrow", [](QScrollBar& bar) { ClickScrollBarPart(bar, QStyle::SC_ScrollBarSubLine); }, 1},
    {"click on the last arrow", [](QScrollBar& bar) { ClickScrollBarPart(bar, QStyle::SC_ScrollBarAddLine); }, 1},
    {"click on the track before the thumb",
        [](QScrollBar& bar) { ClickScrollBarPart(bar, QStyle::SC_ScrollBarSubPage); }, 10},
    {"click on the track after the thumb",
        [](QScrollBar& bar) { ClickScrollBarPart(bar, QStyle::SC_ScrollBarAddPage); }, 10},
    {"first arrow held", [](QScrollBar& bar) { HoldScrollBarPart(bar, QStyle::SC_ScrollBarSubLine, 4); }, 5},
    {"last arrow held", [](QScrollBar& bar) { HoldScrollBarPart(bar, QStyle::SC_ScrollBarAddLine, 4); }, 5},
    {"track before the thumb held",
        [](QScrollBar& bar) { HoldScrollBarPart(bar, QStyle::SC_ScrollBarSubPage, 20); }, 20},
    {"track after the thumb held",
        [](QScrollBar& bar) { HoldScrollBarPart(bar, QStyle::SC_ScrollBarAddPage, 20); }, 20},
    {"wheel turned away from the user", [](QScrollBar& bar) { TurnWheel(bar, {0, 120}); }, 1},
    {"wheel turned toward the user", [](QScrollBar& bar) { TurnWheel(bar, {0, -120}); }, 1},
    {"wheel pushed to the left", [](QScrollBar& bar) { TurnWheel(bar, {120, 0}); }, 1},
    {"wheel pushed to the right", [](QScrollBar& bar) { TurnWheel(bar, {-120, 0}); }, 1},
};

struct Setting {
    Qt::Orientation orientation;
    bool tracking;
};

void PrintTo(const Setting& s, std::ostream* os)
{
    *os << (s.orientation == Qt::Horizontal ? "horizontal" : "vertical")
        << (s.tracking ? ", tracking" : ", value on release");
}

// A plain scroll bar and a reversed one of the same size, range and steps, their thumbs drawn
// at the same place.
struct BarPair {
    BarPair(Setting s, int plainValue) : plain(s.orientation), reversed(s.orientation)
    {
        for (QScrollBar* bar : {&plain, static_cast<QScrollBar*>(&reversed)}) {
            bar->setRange(Lowest, Highest);
            bar->setTracking(s.tracking);
            bar->resize(s.orientation == Qt::Horizontal ? QSize(300, 20) : QSize(20, 300));
        }
        plain.setValue(plainValue);
        reversed.setValue(Mirrored(plainValue));
    }

    void expectTheSameThumb() const
    {
        EXPECT_EQ(ThumbStart(reversed), ThumbStart(plain));
        EXPECT_EQ(reversed.value(), Mirrored(plain.value()));
        EXPECT_EQ(reversed.sliderPosition(), reversed.value()) << "the value follows the thumb at once";
    }

    QScrollBar plain;
    ReversedScrollBar reversed;
};

class ReversedScrollBarTest : public ::testing::TestWithParam<Setting> {};

// Whatever the user does to it, the thumb of a reversed bar moves as a plain bar's thumb
// does, while its value runs the other way: also from either end, where a step may only
// leave the end the thumb rests at.
TEST_P(ReversedScrollBarTest, ThumbMovesAsOnAPlainScrollBar)
{
    for (const Gesture& gesture : Gestures) {
        for (const int start : {Lowest, Middle, Highest}) {
            SCOPED_TRACE(testing::Message() << gesture.name << " from " << start);
            BarPair bars(GetParam(), start);
            bars.expectTheSameThumb();

            gesture.apply(bars.plain);
            gesture.apply(bars.reversed);

            bars.expectTheSameThumb();
            if (start == Middle)
                EXPECT_GE(std::abs(bars.reversed.value() - Middle), gesture.leastMove);
        }
    }
}

// The commands of the bar's context menu, chosen over the track after the thumb.
TEST_P(ReversedScrollBarTest, MenuCommandsMoveTheThumbAsOnAPlainScrollBar)
{
    const char* const commands[] = {"scroll here", "first end", "last end", "page toward the first end",
        "page toward the last end", "step toward the first end", "step toward the last end"};
    for (int item = 0; item < int(std::size(commands)); ++item) {
        SCOPED_TRACE(commands[item]);
        BarPair bars(GetParam(), 30);
        const int thumbBefore = ThumbStart(bars.plain);
        const QPoint where = ScrollBarPart(bars.plain, QStyle::SC_ScrollBarAddPage).center();

        ChooseFromScrollBarMenu(bars.plain, where, item);
        ChooseFromScrollBarMenu(bars.reversed, where, item);

        bars.expectTheSameThumb();
        EXPECT_NE(ThumbStart(bars.reversed), thumbBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Bars, ReversedScrollBarTest,
    ::testing::Values(Setting{Qt::Horizontal, true}, Setting{Qt::Vertical, true}, Setting{Qt::Horizontal, false},
        Setting{Qt::Vertical, false}),
    [](const ::testing::TestParamInfo<Setting>& info) {
        return std::string(info.param.orientation == Qt::Horizontal ? "Horizontal" : "Vertical")
            + (info.param.tracking ? "Tracking" : "ValueOnRelease");
    });

} // namespace
