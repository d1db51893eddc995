// The bars whose scale runs from the high end at the left or top, in the windows that hold
// them: every arrow, track click and wheel turn moves the thumb the way the user points, and
// what the program takes from the bar follows the thumb as the scale runs.

#include "composer/ComposerFixture.h"

#include "reading/TRmainF.h"
#include "support/ScrollBarGestures.h"
#include "support/VoiceText.h"

#include <QComboBox>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace {

struct ReversedBarsTest;

struct BarCase {
    const char* bar;
    // What the program takes from the bar: a level, a velocity, a beat, a tempo.
    std::function<int(ReversedBarsTest&)> reading;
    // Whether that grows as the thumb goes toward the left or top end.
    bool growsTowardTheFirstEnd;
};

void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << c.bar;
}

struct ReversedBarsTest : ComposerFixture, ::testing::WithParamInterface<BarCase> {
    ReversedBarsTest()
    {
        // a melody to play the composer's clicks over, and a start-beat bar with room to move
        window->score.voices[Soprano] = VoiceOf("00/2/p");
        window->lblTs_Click();
        control<QComboBox>(QStringLiteral("Pulsazioni"))->setCurrentText(QStringLiteral("9"));
    }

    QScrollBar* bar()
    {
        const QString name = QString::fromLatin1(GetParam().bar);
        if (auto* found = window->findChild<QScrollBar*>(name))
            return found;
        return main.findChild<QScrollBar*>(name);
    }

    // The velocity of the composer's first click when the melody plays.
    int clickVelocity()
    {
        t.midiDevices.clear();
        window->cmdPlay_Click();
        const auto clicks = notes(10);
        EXPECT_FALSE(clicks.empty());
        return clicks.empty() ? -1 : std::get<2>(clicks.front());
    }

    // holds the metronome panel and its volume bar
    TRmainF main{t.ctx};
};

// The number a label shows.
int Shown(ReversedBarsTest& test, const char* label)
{
    return test.text(QString::fromLatin1(label)).toInt();
}

struct Gesture {
    const char* name;
    std::function<void(QScrollBar&)> apply;
    // -1: the thumb goes toward the left or top end; +1: toward the right or bottom end.
    int way;
    // How far the value moves: one single step, one page (or what is left of the range), or as
    // far as the system's wheel setting says.
    enum { Single, Page, Wheel } step;
};

const Gesture Gestures[] = {
    {"click on the left or top arrow", [](QScrollBar& bar) { ClickScrollBarPart(bar, QStyle::SC_ScrollBarSubLine); },
        -1, Gesture::Single},
    {"click on the right or bottom arrow",
        [](QScrollBar& bar) { ClickScrollBarPart(bar, QStyle::SC_ScrollBarAddLine); }, +1, Gesture::Single},
    {"click on the track left of or above the thumb",
        [](QScrollBar& bar) { ClickScrollBarPart(bar, QStyle::SC_ScrollBarSubPage); }, -1, Gesture::Page},
    {"click on the track right of or below the thumb",
        [](QScrollBar& bar) { ClickScrollBarPart(bar, QStyle::SC_ScrollBarAddPage); }, +1, Gesture::Page},
    {"wheel turned away from the user", [](QScrollBar& bar) { TurnWheel(bar, {0, 120}); }, -1, Gesture::Wheel},
    {"wheel turned toward the user", [](QScrollBar& bar) { TurnWheel(bar, {0, -120}); }, +1, Gesture::Wheel},
};

TEST_P(ReversedBarsTest, ThumbGoesWhereTheUserPointsAndTheProgramFollowsIt)
{
    const BarCase& c = GetParam();
    QScrollBar* scrollBar = bar();
    ASSERT_NE(scrollBar, nullptr);
    EXPECT_EQ(scrollBar->focusPolicy(), Qt::NoFocus);
    // long enough that a single step shows
    Lengthen(*scrollBar, 400);
    const int middle = (scrollBar->minimum() + scrollBar->maximum()) / 2;

    for (const Gesture& gesture : Gestures) {
        SCOPED_TRACE(gesture.name);
        scrollBar->setValue(middle);
        const int thumbBefore = ThumbStart(*scrollBar);
        const int readingBefore = c.reading(*this);

        gesture.apply(*scrollBar);

        const int thumbMoved = ThumbStart(*scrollBar) - thumbBefore;
        const int readingMoved = c.reading(*this) - readingBefore;
        EXPECT_GT(thumbMoved * gesture.way, 0) << "the thumb moved by " << thumbMoved;
        EXPECT_GT(readingMoved * gesture.way * (c.growsTowardTheFirstEnd ? -1 : 1), 0)
            << "the program's value moved by " << readingMoved;
        // The high values stand at the left or top end.
        const int room = gesture.way < 0 ? scrollBar->maximum() - middle : middle - scrollBar->minimum();
        const int valueMoved = std::abs(scrollBar->value() - middle);
        if (gesture.step == Gesture::Single)
            EXPECT_EQ(valueMoved, scrollBar->singleStep());
        else if (gesture.step == Gesture::Page)
            EXPECT_EQ(valueMoved, std::min(scrollBar->pageStep(), room));
    }
}

INSTANTIATE_TEST_SUITE_P(Bars, ReversedBarsTest,
    ::testing::Values(BarCase{"VolS", [](ReversedBarsTest& t) { return Shown(t, "lblVolS"); }, false},
        BarCase{"VolC", [](ReversedBarsTest& t) { return Shown(t, "lblVolC"); }, false},
        BarCase{"VolT", [](ReversedBarsTest& t) { return Shown(t, "lblVolT"); }, false},
        BarCase{"VolB", [](ReversedBarsTest& t) { return Shown(t, "lblVolB"); }, false},
        BarCase{"VolumeMetro", [](ReversedBarsTest& t) { return t.clickVelocity(); }, false},
        BarCase{"InizioPuls", [](ReversedBarsTest& t) { return Shown(t, "LblInizioPuls"); }, true},
        BarCase{"Slider1", [](ReversedBarsTest& t) { return t.window->Tempo; }, true},
        BarCase{"MetroVol",
            [](ReversedBarsTest& t) { return t.t.state.metronome.settings.MetronomeVelocity; }, true}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.bar); });

} // namespace
