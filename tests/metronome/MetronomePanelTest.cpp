/*
 * Tests MetronomePanel against a RecordingHost, which records the menu lock and help context the
 * panel asks for and supplies the running and stopped button colours, and a TestContext whose
 * clock runs callbacks scheduled at beat-loop times. runUntil starts the metronome and stops it
 * from inside its own beat loop, so each test can check state while it runs and after it stops.
 * The checks cover loading defaults, help switching and tempo tips, click timing, the
 * time-signature cycle, locking while running and releasing the accent keys, the volume drag,
 * running without output, and set-up choices taking effect at the next start.
 */
#include "metronome/MetronomePanel.h"
#include "metronome/frmConfMetro.h"
#include "support/ScrollBarGestures.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Event = MidiRecorder::Event;

const QColor Grey(0xAA, 0xAA, 0xAA);
const QColor AnswerButtonColour(255, 224, 192);
// The colours RecordingHost gives for the running and the stopped start button.
const QColor ExitLabelColour(128, 255, 128);

struct RecordingHost : MetronomeHost {
    void LockMenusForMetronome(bool locked) override { menusLocked = locked; }
    void SetHelpContext(int context) override { helpContext = context; }
    QColor RunningButtonColour() const override { return AnswerButtonColour; }
    QColor StoppedButtonColour() const override { return ExitLabelColour; }

    bool menusLocked = false;
    // Starts at 2, the context the panel must restore when it closes.
    int helpContext = 2;
};

struct MetronomePanelTest : ::testing::Test {
    MetronomePanelTest()
    {
        // Tip texts are set before LoadMetronomeDefaults so the tempo tip can be read back.
        t.state.language.Texts.TempoX1Tip = "double it";
        t.state.language.Texts.TempoX2Tip = "back to normal";
        panel.LoadMetronomeDefaults();
    }

    template <class T = QWidget>
    T* control(const QString& name)
    {
        // A missing control fails the test but still returns null to the caller.
        T* found = panel.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLabel* label(const char* name) { return control<QLabel>(QLatin1String(name)); }
    QLabel* light(int i) { return control<QLabel>(QStringLiteral("lblPuls(%1)").arg(i)); }
    QPushButton* startStop() { return control<QPushButton>("cmdSSmetro"); }

    // The lights shown, each with its colour's name ("grey" or the colour's #rrggbb).
    QStringList shownLights()
    {
        QStringList shown;
        // Hidden lights are skipped, so the list length is the number of lights shown.
        for (int i = 0; i < MetronomePanel::LightCount; ++i) {
            if (light(i)->isHidden())
                continue;
            const QColor colour = light(i)->palette().color(QPalette::Window);
            shown << (colour == Grey ? QStringLiteral("grey") : colour.name());
        }
        return shown;
    }

    // Clicks Start; the click returns when `stopAt` has clicked Stop from the beat loop.
    void runUntil(double stopAt)
    {
        // The stop click is scheduled on the test clock at stopAt; the start click runs the beat
        // loop and returns only once that scheduled click has stopped it.
        t.clock.at(stopAt, [this] { QTest::mouseClick(startStop(), Qt::LeftButton); });
        QTest::mouseClick(startStop(), Qt::LeftButton);
    }

    TestContext t;
    RecordingHost host;
    // Declared after t and host so both exist when the panel is built from them.
    MetronomePanel panel{t.ctx, host};
};

TEST_F(MetronomePanelTest, LoadsHiddenAtSixtyTwoFourWithTwoGreyLights)
{
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(label("lblTempo")->text(), "60");
    EXPECT_EQ(label("lblX12")->text(), "x1");
    EXPECT_EQ(label("lblTs")->text(), "2/4");
    EXPECT_EQ(shownLights(), QStringList({"grey", "grey"}));
    const MetronomeState& s = t.state.metronome;
    EXPECT_EQ(s.settings.AccentPattern, "ab");
    EXPECT_EQ(s.settings.TimeSignature, "2/4");
    EXPECT_EQ((std::vector<int>{s.settings.AccentKeyA, s.settings.AccentKeyB, s.settings.AccentKeyC}),
        (std::vector<int>{76, 85, 33}));
    EXPECT_EQ((std::vector<int>{s.AccentListIndexA, s.AccentListIndexB, s.AccentListIndexC}),
        (std::vector<int>{8, 9, 1}));
    EXPECT_EQ(s.settings.MetronomeVelocity, 127);
    EXPECT_EQ(s.settings.TempoMultiplier, 1);
    EXPECT_EQ(s.settings.Tempo, 60);
    EXPECT_DOUBLE_EQ(s.settings.SecondsPerBeat(), 1.0);
}

TEST_F(MetronomePanelTest, ShowingAndClosingSwitchTheHelpContextAndTheTempoTipFollowsTheSwitch)
{
    // Showing sets help context 8 and the tip for x1; clicking lblX12 switches to x2 and its tip.
    panel.mnuMetro_Click();
    EXPECT_FALSE(panel.isHidden());
    EXPECT_EQ(host.helpContext, 8);
    EXPECT_EQ(label("lblX12")->toolTip(), "double it");

    QTest::mouseClick(label("lblX12"), Qt::LeftButton);
    EXPECT_EQ(label("lblX12")->toolTip(), "back to normal");
    // UpdateTempoTip rereads the tip text, so an emptied text clears the tooltip.
    t.state.language.Texts.TempoX2Tip.clear();
    panel.UpdateTempoTip();
    EXPECT_EQ(label("lblX12")->toolTip(), "");

    // Closing hides the panel and puts the help context back to 2.
    QTest::mouseClick(label("lblCloseMetro"), Qt::LeftButton);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(host.helpContext, 2);
}

struct TempoCase {
    int tempo;
    bool doubled;
    const char* shown;
    double period;
};

void PrintTo(const TempoCase& c, std::ostream* os) { *os << c.tempo << (c.doubled ? " x2" : " x1"); }

class MetronomePanelTempoTest : public MetronomePanelTest, public ::testing::WithParamInterface<TempoCase> {};

TEST_P(MetronomePanelTempoTest, ClicksFollowTheTempoAndTheDoubling)
{
    const TempoCase c = GetParam();
    // The output must be open for clicks to be recorded.
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    control<QScrollBar>("MetroTempoS")->setValue(c.tempo);
    if (c.doubled)
        QTest::mouseClick(label("lblX12"), Qt::LeftButton);
    EXPECT_EQ(label("lblTempo")->text(), c.shown);

    // Stopping at twice the period lets exactly two clicks sound, at one and two periods.
    runUntil(2 * c.period);

    const std::vector<double> clicks = t.midiDevices.soundingNoteTimes();
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_NEAR(clicks[0], c.period, 1e-9);
    EXPECT_NEAR(clicks[1], 2 * c.period, 1e-9);
    std::vector<double> resets;
    for (const Event& e : t.midiDevices.events())
        if (e.kind == Event::Reset)
            resets.push_back(e.time);
    ASSERT_EQ(resets.size(), 2u);
    // The first reset comes 0.1 s before the first click.
    EXPECT_NEAR(resets[0], c.period - 0.1, 1e-9);
}

// The period is 60 divided by the shown tempo: 200 doubled shows 400, and 60 / 400 gives 0.15 s.
INSTANTIATE_TEST_SUITE_P(Tempi, MetronomePanelTempoTest,
    ::testing::Values(TempoCase{60, false, "60", 1.0}, TempoCase{60, true, "120", 0.5},
        TempoCase{200, true, "400", 0.15}, TempoCase{20, false, "20", 3.0}));

TEST_F(MetronomePanelTest, TimeSignatureLabelCyclesThroughTheFourPatterns)
{
    const struct {
        const char* caption;
        const char* pattern;
        int lights;
    } steps[] = {{"3/4", "abb", 3}, {"4/4", "abbb", 4}, {"6/8", "abbcbb", 6}, {"2/4", "ab", 2}};
    for (const auto& step : steps) {
        QTest::mouseClick(label("lblTs"), Qt::LeftButton);
        EXPECT_EQ(label("lblTs")->text(), step.caption);
        EXPECT_EQ(t.state.metronome.settings.TimeSignature, step.caption);
        EXPECT_EQ(t.state.metronome.settings.AccentPattern, step.pattern);
        EXPECT_EQ(shownLights(), QStringList(step.lights, "grey")) << step.caption;
    }
}

TEST_F(MetronomePanelTest, RunningLocksTheWindowAndStoppingReleasesTheAccentKeys)
{
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    // Three clicks from 2/4 reach 6/8.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(label("lblTs"), Qt::LeftButton); // 6/8
    bool checkedWhileRunning = false;
    // At time 0 the run has locked the menus and controls; the lblTs click is ignored, and the
    // volume set here is the one the clicks use.
    t.clock.at(0.0, [&] {
        EXPECT_TRUE(t.state.metronome.MetronomeRunning);
        EXPECT_TRUE(host.menusLocked);
        EXPECT_FALSE(control("cmdSetup")->isEnabled());
        EXPECT_FALSE(control("lblCloseMetro")->isEnabled());
        EXPECT_EQ(startStop()->palette().color(QPalette::Button), AnswerButtonColour);
        QTest::mouseClick(label("lblTs"), Qt::LeftButton);
        EXPECT_EQ(label("lblTs")->text(), "6/8");
        EXPECT_EQ(shownLights(), QStringList(6, "grey"));
        control<QScrollBar>("MetroVol")->setValue(64);
        checkedWhileRunning = true;
    });
    // At 60 per minute the fourth beat falls at 4 s on pattern letter c, so light 3 is blue.
    t.clock.at(4.0, [&] {
        EXPECT_EQ(shownLights(), QStringList({"grey", "grey", "grey", "#0000ff", "grey", "grey"}));
    });

    runUntil(4.0);

    ASSERT_TRUE(checkedWhileRunning);
    EXPECT_FALSE(t.state.metronome.MetronomeRunning);
    EXPECT_FALSE(host.menusLocked);
    EXPECT_TRUE(control("cmdSetup")->isEnabled());
    EXPECT_TRUE(control("lblCloseMetro")->isEnabled());
    EXPECT_EQ(startStop()->palette().color(QPalette::Button), ExitLabelColour);
    // four clicks at the volume set while running, then the three releases
    std::vector<std::uint32_t> sent;
    for (const Event& e : t.midiDevices.messages())
        sent.push_back(e.value);
    // Packs the status byte 0x99 with the key in the second byte and the velocity in the third,
    // e.g. on(76, 64) is 0x99 + 76 * 256 + 64 * 65536.
    const auto on = [](int key, int velocity) { return std::uint32_t(0x99 + key * 256 + velocity * 65536); };
    // Beats at 1 to 4 s play a, b, b and c at velocity 64; stopping then sends velocity 0 for keys
    // 76, 85 and 33.
    EXPECT_EQ(sent, (std::vector<std::uint32_t>{on(76, 64), on(85, 64), on(85, 64), on(33, 64), on(76, 0),
                        on(85, 0), on(33, 0)}));
    EXPECT_EQ(shownLights(), QStringList(6, "grey"));
}

// Arrows, track clicks and the wheel give the velocity at once (the table of reversed bars);
// a drag gives it only when the thumb is let go.
TEST_F(MetronomePanelTest, DraggedVolumeTakesTheVelocityWhereTheThumbIsLetGo)
{
    auto* volume = control<QScrollBar>("MetroVol");
    // Lengthening the bar gives the 100-pixel drag room to move the thumb.
    Lengthen(*volume, 300);
    const int thumbBefore = ThumbStart(*volume);
    const QPoint grip = ScrollBarPart(*volume, QStyle::SC_ScrollBarSlider).center();
    const QPoint lower = grip + QPoint(0, 100);

    QTest::mousePress(volume, Qt::LeftButton, Qt::NoModifier, grip);
    QMouseEvent drag(QEvent::MouseMove, lower, volume->mapToGlobal(lower), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(volume, &drag);
    EXPECT_NEAR(ThumbStart(*volume), thumbBefore + 100, 2) << "the thumb follows the pointer";
    // While the thumb is held the velocity stays at its default 127.
    EXPECT_EQ(t.state.metronome.settings.MetronomeVelocity, 127) << "not while the thumb is held";

    QTest::mouseRelease(volume, Qt::LeftButton, Qt::NoModifier, lower);
    // Letting go takes the bar's value as the velocity, and dragging down gives a lower one.
    EXPECT_EQ(t.state.metronome.settings.MetronomeVelocity, volume->value());
    EXPECT_LT(volume->value(), 127) << "lower is quieter";
}

TEST_F(MetronomePanelTest, WithoutOutputStartLocksStopUnlocksAndNothingSounds)
{
    bool lockedWhileRunning = false;
    // Without an opened output the run still locks the menus while running.
    t.clock.at(1.0, [&] { lockedWhileRunning = host.menusLocked; });

    runUntil(2.5);

    EXPECT_TRUE(lockedWhileRunning);
    EXPECT_FALSE(host.menusLocked);
    EXPECT_FALSE(t.state.metronome.MetronomeRunning);
    // Nothing is sent and no dialog is shown, and the lights end grey.
    EXPECT_TRUE(t.midiDevices.events().empty());
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(shownLights(), QStringList({"grey", "grey"}));
}

TEST_F(MetronomePanelTest, SetUpChoicesShowAtTheNextStart)
{
    const struct {
        const char* typed;
        const char* timeSignature;
        const char* shownCaption;
        int lights;
    } cases[] = {
        {"abcabcabcabcabcabcab", "", "P.", 20},
        {"abcbcb", "3/4", "3/4", 6},
        {"cab", "7/8", "7/8", 3},
    };
    for (const auto& c : cases) {
        const QString captionBefore = label("lblTs")->text();
        // The set-up is modal: it is filled in and closed from the event loop it runs.
        QTimer::singleShot(0, [&c] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* setup = qobject_cast<frmConfMetro*>(window);
                if (!setup || !setup->isVisible())
                    continue;
                auto* pattern = setup->findChild<QLineEdit*>("txtPattern");
                pattern->clear();
                QTest::keyClicks(pattern, QLatin1String(c.typed));
                setup->findChild<QLineEdit*>("txtTempo")->setText(c.timeSignature);
                QTest::mouseClick(setup->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
            }
        });
        // The caption keeps its old value after the set-up closes and only changes once the
        // metronome starts.
        QTest::mouseClick(control("cmdSetup"), Qt::LeftButton);
        EXPECT_EQ(label("lblTs")->text(), captionBefore) << "not before the start";

        runUntil(0.5);

        EXPECT_EQ(label("lblTs")->text().toStdString(), c.shownCaption);
        EXPECT_EQ(shownLights(), QStringList(c.lights, "grey")) << c.typed;
    }
}

} // namespace
