/*
 * Checks how the reading window's range is chosen: from the preset list, by shortcut keys released
 * over any focused control, and by clicks on the ruler, whose heights are in twips and whose two
 * clicks give the low and high positions. Each way sets Limiteinf and Limitesup and shows the two
 * end notes on the staff. Preset keys are ignored during a run, and a complete ruler pair stands
 * until a run has been started and stopped.
 */
#include "support/MainWindowFixture.h"

#include "notation/StaffLayout.h"
#include "ui/DesignCanvas.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

using RangeTest = MainWindowFixture;

struct PresetCase {
    int item;
    int key;
    int low, high;
};

// Same items, keys and ends as the RangePresets table, with separator items 4 and 9 left out.
const PresetCase Presets[] = {
    {0, Qt::Key_Z, 43, 53}, {1, Qt::Key_X, 41, 55}, {2, Qt::Key_C, 40, 58}, {3, Qt::Key_V, 40, 62},
    {5, Qt::Key_B, 18, 26}, {6, Qt::Key_N, 16, 28}, {7, Qt::Key_M, 14, 30}, {8, Qt::Key_Comma, 11, 31},
    {10, Qt::Key_Period, 14, 64},
};

TEST_F(RangeTest, FirstPresetAfterLoadLeavesStartAlone)
{
    // A saved range that is no preset leaves the list untouched at load.
    reopenWith("20;45;0;30;n");
    auto* start = control<QPushButton>(QStringLiteral("Start"));
    start->setEnabled(false);

    // The first choice after this load leaves Start disabled; the next choice enables it and gives
    // it the focus.
    choosePreset(1);
    EXPECT_FALSE(start->isEnabled());

    choosePreset(2);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(window->focusWidget(), start);
}

TEST_F(RangeTest, PresetsFromTheListAndByKeyShowTheirEnds)
{
    choosePreset(0);
    auto* list = control<QComboBox>(QStringLiteral("difficolt"));
    for (const bool byKey : {false, true}) {
        for (const PresetCase& c : Presets) {
            // The list is first moved off the target item so that choosing that item is a real
            // change.
            list->setCurrentIndex(c.item == 0 ? 1 : 0);
            if (byKey)
                QTest::keyRelease(window.get(), Qt::Key(c.key));
            else
                choosePreset(c.item);
            EXPECT_EQ(list->currentIndex(), c.item);
            EXPECT_EQ(window->Limiteinf, c.low) << c.item;
            EXPECT_EQ(window->Limitesup, c.high) << c.item;
            EXPECT_EQ(notesOnShow(), (std::vector<int>{c.low, c.high})) << c.item;
        }
    }
}

TEST_F(RangeTest, KeysReachTheWindowWhicheverControlHasTheFocus)
{
    const struct {
        const char* focused;
        int key;
        int item;
    } cases[] = {{"difficolt", Qt::Key_X, 1}, {"Start", Qt::Key_M, 7}, {"frmMetro", Qt::Key_Period, 10}};
    for (const auto& c : cases) {
        QWidget* focused = control(QString::fromLatin1(c.focused));
        // The release goes to the focus proxy when there is one, since that widget receives the
        // key.
        QTest::keyRelease(focused->focusProxy() ? focused->focusProxy() : focused, Qt::Key(c.key));
        EXPECT_EQ(control<QComboBox>(QStringLiteral("difficolt"))->currentIndex(), c.item) << c.focused;
    }
}

TEST_F(RangeTest, SeparatorLinesPickTheFirstPreset)
{
    auto* list = control<QComboBox>(QStringLiteral("difficolt"));
    for (const int separator : {4, 9}) {
        choosePreset(10);
        choosePreset(separator);
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_EQ(std::make_pair(window->Limiteinf, window->Limitesup), std::make_pair(43, 53));
        EXPECT_EQ(notesOnShow(), (std::vector<int>{43, 53}));
    }
}

TEST_F(RangeTest, PresetKeysDoNothingDuringARun)
{
    choosePreset(0);
    window->Start_Click();
    for (const PresetCase& c : Presets)
        QTest::keyRelease(window.get(), Qt::Key(c.key));
    EXPECT_EQ(std::make_pair(window->Limiteinf, window->Limitesup), std::make_pair(43, 53));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("difficolt"))->currentIndex(), 0);
}

struct RulerCase {
    const char* what;
    std::vector<double> clicks; // heights in twips from the ruler's top
    int low, high;
    std::vector<int> shown;
    bool startEnabled;
};

class RulerTest : public MainWindowFixture, public ::testing::WithParamInterface<RulerCase> {};

TEST_P(RulerTest, ClicksOnTheRulerChooseTheRange)
{
    const RulerCase c = GetParam();
    choosePreset(0);
    choosePreset(0);
    for (const double y : c.clicks)
        window->Regolo_MouseDown(1, 0, 100, y);

    EXPECT_EQ(window->Limiteinf, c.low);
    EXPECT_EQ(window->Limitesup, c.high);
    EXPECT_EQ(notesOnShow(), c.shown);
    auto* start = control<QPushButton>(QStringLiteral("Start"));
    EXPECT_EQ(start->isEnabled(), c.startEnabled);
    if (c.startEnabled)
        EXPECT_EQ(window->focusWidget(), start);
}

void PrintTo(const RulerCase& c, std::ostream* os)
{
    *os << c.what;
}

// Heights 90 and 4545 fall on 64 and 11, in either order. Heights 4531 and 4544 hit no band, keep
// the preset's ends and leave no note shown. One click at 2970 gives 0..28 with only 28 shown and
// Start disabled, and clicking the same note again clears it. 1882 and 2265 give 40..44 in either
// order, after which further clicks are ignored.
INSTANTIATE_TEST_SUITE_P(Clicks, RulerTest,
    ::testing::Values(RulerCase{"lowest then highest", {4545, 90}, 11, 64, {11, 64}, true},
        RulerCase{"highest then lowest", {90, 4545}, 11, 64, {11, 64}, true},
        RulerCase{"band edges of B6 and G1", {180, 4635}, 11, 64, {11, 64}, true},
        RulerCase{"between the bands of A1 and G1", {4531}, 43, 53, {}, false},
        RulerCase{"just above G1", {4544}, 43, 53, {}, false},
        RulerCase{"one click: the range runs from nothing to it", {2970}, 0, 28, {28}, false},
        RulerCase{"a miss after a click keeps the click", {2970, 2400}, 0, 28, {28}, false},
        RulerCase{"the same note twice clears the choice", {2970, 3000}, 0, 28, {}, false},
        RulerCase{"the treble ledger notes", {2265, 1882}, 40, 44, {40, 44}, true},
        RulerCase{"a complete pair ignores further clicks", {1882, 2265, 90}, 40, 44, {40, 44}, true}));

TEST_F(RangeTest, CompleteChoiceStandsUntilARunHasStopped)
{
    window->Regolo_MouseDown(1, 0, 0, 1882);
    window->Regolo_MouseDown(1, 0, 0, 2265);
    // After a complete pair a preset still applies, but the next ruler click is ignored. Only
    // after a Start and Stop does a click begin a new pair, giving 0..64.
    choosePreset(10);
    window->Regolo_MouseDown(1, 0, 0, 90);
    EXPECT_EQ(std::make_pair(window->Limiteinf, window->Limitesup), std::make_pair(14, 64));

    window->Start_Click();
    window->Start_Click();
    window->Regolo_MouseDown(1, 0, 0, 90);
    EXPECT_EQ(std::make_pair(window->Limiteinf, window->Limitesup), std::make_pair(0, 64));
    EXPECT_EQ(notesOnShow(), std::vector<int>{64});
}

TEST_F(RangeTest, MouseOnTheRulerPicksTheNoteDrawnAtThatHeight)
{
    window->show();
    window->resize(2 * window->sizeHint());
    t.clock.pumpEvents();
    QWidget* ruler = control(QStringLiteral("Regolo"));
    // Twips are scaled to pixels by the ruler's height ratio, so each click lands where NoteY
    // draws the note. Start_Click twice after each click clears the choice, so every click begins
    // a new pair.
    const double pixelsPerTwip = ruler->height() / designRect(QStringLiteral("Regolo")).height();
    for (const int position : {11, 31, 40, 64}) {
        const int y = qRound(staff_layout::NoteY(position) * pixelsPerTwip);
        QTest::mousePress(ruler, Qt::LeftButton, {}, QPoint(ruler->width() / 2, y));
        EXPECT_EQ(notesOnShow(), std::vector<int>{position});
        window->Start_Click();
        window->Start_Click();
    }
}

} // namespace
