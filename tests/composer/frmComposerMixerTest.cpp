/*
 * Tests the composer window's voice selection, instrument choice, four-voice mixer and metronome
 * controls. The shared fixture exposes the window, its controls by object name and the MIDI
 * messages it sent. ComposerMixerTest adds readers for the four volume bars, their level captions
 * and the raw values of the sent messages. Each test sets state on the window, drives a control by
 * a simulated click or a direct handler call, then compares those readings.
 */
#include "composer/ComposerFixture.h"

#include "music/NoteNames.h"
#include "support/VoiceText.h"
#include "ui/BackColour.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTest>

namespace {

// Packs a short MIDI program change the way the sent values are compared: the status 0xC0 plus the
// channel in the low byte, and the program in the next byte. For example, program 16 on channel 1
// gives 0xC1 + 16 * 256 = 0x10C1.
constexpr std::uint32_t ProgramChange(int program, int channel)
{
    return 0xC0u + std::uint32_t(channel) + std::uint32_t(program) * 256u;
}

// Both tables are in the voice order the tests index by, soprano to basso, so entry v pairs with
// VoiceBars index v.
const char* const Bars[] = {"VolS", "VolC", "VolT", "VolB"};
const char* const Levels[] = {"lblVolS", "lblVolC", "lblVolT", "lblVolB"};

struct ComposerMixerTest : ComposerFixture {
    QScrollBar* bar(const char* name) const { return control<QScrollBar>(QString::fromLatin1(name)); }
    // Reads the four bar positions in voice order, so a whole mixer state compares in one
    // EXPECT_EQ.
    VoiceBars bars() const
    {
        VoiceBars values;
        for (int v = 0; v < 4; ++v)
            values[v] = bar(Bars[v])->value();
        return values;
    }
    // Collects the caption text of each voice's level label, in the same order as bars().
    std::vector<QString> levels() const
    {
        std::vector<QString> captions;
        for (const char* level : Levels)
            captions.push_back(text(QString::fromLatin1(level)));
        return captions;
    }
    // Keeps only the packed value of each sent event, dropping its time, so it compares directly
    // against ProgramChange results.
    std::vector<std::uint32_t> sent() const
    {
        std::vector<std::uint32_t> values;
        for (const Event& e : messages())
            values.push_back(e.value);
        return values;
    }
};

// --- voices and instruments ----------------------------------------------------------------

TEST_F(ComposerMixerTest, ChoosingAVoiceColoursItsLabelAndShowsItsCount)
{
    // The tenore gets three elements and a matching end box, and step mode is switched on so the
    // test can see the click turn it off.
    window->score.voices[Tenore] = VoiceOf("60/1/n 62/1/n 64/1/n");
    control<QLineEdit>(QStringLiteral("lblNfineT"))->setText("3");
    window->StepMode = true;

    // Label index 2 is the tenore's selector.
    QTest::mouseClick(control<QLabel>(QStringLiteral("VoceAttiva(2)")), Qt::LeftButton);

    EXPECT_EQ(window->VoceAtt(), "tenore");
    EXPECT_FALSE(window->StepMode);
    EXPECT_FALSE(control(QStringLiteral("cmdAddBm"))->isEnabled());
    // Only the selected voice's label turns green; the other three stay red.
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(BackColour(control(QStringLiteral("VoceAttiva(%1)").arg(v))),
            v == 2 ? QColor(0, 255, 0) : QColor(255, 0, 0));
    EXPECT_EQ(text("lblNt"), "3");

    control<QLabel>(QStringLiteral("lblNt"))->setText("9");
    // The basso has no elements, so selecting it keeps the count set just before.
    window->VoceAttiva_Click(Basso);
    EXPECT_EQ(text("lblNt"), "9") << "an empty voice leaves the count";
    // An index past the four voices leaves the active voice at basso.
    window->VoceAttiva_Click(4);
    EXPECT_EQ(window->VoceAtt(), "basso");
    window->VoceAttiva_Click(Soprano);
    // cmdAddBm was disabled while the tenore was active and is enabled again for the soprano.
    EXPECT_TRUE(control(QStringLiteral("cmdAddBm"))->isEnabled());
}

// One row of the instrument table; `marked` is whether the melody must end up flagged as modified.
struct MarkingCase {
    const char* name;
    int program;
    bool sopranoHasNotes;
    bool loading;
    bool marked;
};

// Lets googletest print a case by its name rather than as raw bytes.
void PrintTo(const MarkingCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ComposerInstrumentTest : ComposerMixerTest, ::testing::WithParamInterface<MarkingCase> {};

TEST_P(ComposerInstrumentTest, SceltaStrumSendsShowsAndMarksOnlyARealChange)
{
    const MarkingCase& c = GetParam();
    if (c.sopranoHasNotes)
        window->score.voices[Soprano] = VoiceOf("60/1/n");
    window->LoadingMelody = c.loading;
    // With the contralto active, SceltaStrum targets channel 1.
    window->VoceAttiva_Click(Contralto);

    window->SceltaStrum(c.program);

    EXPECT_EQ(window->StrumC(), c.program);
    // Exactly one program change goes out in every case, including when the program equals the
    // current one.
    EXPECT_EQ(sent(), std::vector<std::uint32_t>{ProgramChange(c.program, 1)});
    EXPECT_EQ(text("lblInstr(1)"), QStringLiteral("%1-").arg(c.program) + GetInstrumentName(c.program));
    // Only a different program, chosen outside loading and with notes in the soprano, marks the
    // melody.
    EXPECT_EQ(modified(), c.marked);
}

// The first row meets every condition for marking; each later row drops one of them: the same
// program 0, loading, or an empty soprano.
INSTANTIATE_TEST_SUITE_P(Table, ComposerInstrumentTest, ::testing::Values(
    MarkingCase{"AnotherProgram", 16, true, false, true},
    MarkingCase{"TheSameProgram", 0, true, false, false},
    MarkingCase{"WhileLoading", 16, true, true, false},
    MarkingCase{"BeforeAnyMelody", 16, false, false, false}),
    [](const ::testing::TestParamInfo<MarkingCase>& info) { return info.param.name; });

TEST_F(ComposerMixerTest, PresetsGiveEveryVoiceThePianoOrTheOrgan)
{
    window->score.voices[Soprano] = VoiceOf("60/1/n");
    // The organ preset sends program 16 to channels 0 to 3 in that order, and each voice's caption
    // shows it.
    window->mnuOrganoCont_Click();
    EXPECT_EQ(sent(), (std::vector<std::uint32_t>{ProgramChange(16, 0), ProgramChange(16, 1), ProgramChange(16, 2),
                          ProgramChange(16, 3)}));
    EXPECT_EQ(text("lblInstr(3)"), "16-Hammond Organ");
    // The piano preset puts program 0 back on every voice. Neither preset marks the melody,
    // although the soprano has a note, and focus ends on the play button.
    window->mnuPiano_Click();
    EXPECT_EQ(window->StrumT(), 0);
    EXPECT_EQ(text("lblInstr(0)"), "0-Acoustic Grand Piano");
    EXPECT_FALSE(modified());
    EXPECT_EQ(window->focusWidget(), control(QStringLiteral("cmdPlay")));
}

// --- the mixer ----------------------------------------------------------------------------------

TEST_F(ComposerMixerTest, BarsStartNearFullLevelAndLabelsShowTheLevelOnceMoved)
{
    // The bars start at 2, yet the captions read 100 until a bar is moved.
    EXPECT_EQ(bars(), (VoiceBars{2, 2, 2, 2}));
    EXPECT_EQ(levels(), (std::vector<QString>{"100", "100", "100", "100"}));
    // A caption reads 100 minus the bar value (60 gives 40, 97 gives 3), except at 98, which reads
    // 0, and at 0, which reads 100.
    const std::pair<int, const char*> cases[] = {{60, "40"}, {97, "3"}, {98, "0"}, {0, "100"}};
    for (const auto& [value, caption] : cases) {
        bar("VolT")->setValue(value);
        EXPECT_EQ(text("lblVolT"), caption) << value;
    }
}

TEST_F(ComposerMixerTest, ClickOnALevelSolosItsVoiceAndADoubleClickResetsAll)
{
    // A single click on the contralto's level solos it: its bar goes to 0 (caption 100) and the
    // other three go to 98 (caption 0).
    QTest::mouseClick(control(QStringLiteral("lblVolC")), Qt::LeftButton);
    EXPECT_EQ(bars(), (VoiceBars{98, 0, 98, 98}));
    EXPECT_EQ(levels(), (std::vector<QString>{"0", "100", "0", "0"}));

    // A double click on any level label puts all four bars back to 0.
    QTest::mouseDClick(control(QStringLiteral("lblVolB")), Qt::LeftButton);
    EXPECT_EQ(bars(), (VoiceBars{0, 0, 0, 0}));
}

TEST_F(ComposerMixerTest, MuteCycleDimsSilencesThenResets)
{
    // Three clicks on the contralto's mute button step the other voices through dimmed (60),
    // silenced (98) and reset (0). The contralto's own bar stays at 0 throughout.
    const VoiceBars expected[] = {{60, 0, 60, 60}, {98, 0, 98, 98}, {0, 0, 0, 0}};
    for (const VoiceBars& step : expected) {
        QTest::mouseClick(control(QStringLiteral("lblMuteC(1)")), Qt::LeftButton);
        EXPECT_EQ(bars(), step);
    }
    EXPECT_EQ(levels(), (std::vector<QString>{"100", "100", "100", "100"}));
}

// --- the composer's metronome -------------------------------------------------------------

TEST_F(ComposerMixerTest, MetronomeSwitchShowsItsSettingsWhileOn)
{
    QLabel* lblTs = control<QLabel>(QStringLiteral("lblTs"));
    EXPECT_TRUE(control(QStringLiteral("frMetro"))->isHidden());

    // Switching the metronome on shows its settings frame and paints the label green with blue
    // text.
    QTest::mouseClick(lblTs, Qt::LeftButton);
    EXPECT_EQ(lblTs->text(), "On");
    EXPECT_TRUE(window->MetroOn);
    EXPECT_FALSE(control(QStringLiteral("frMetro"))->isHidden());
    EXPECT_EQ(BackColour(lblTs), QColor(0, 255, 0));
    EXPECT_EQ(lblTs->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // The double click shows the click counter only while the metronome is on.
    window->Label6_DblClick();
    EXPECT_FALSE(control(QStringLiteral("lblDebug"))->isHidden());

    // Switching off hides both the settings frame and the counter, and the label turns red again.
    QTest::mouseClick(lblTs, Qt::LeftButton);
    EXPECT_EQ(lblTs->text(), "Off");
    EXPECT_FALSE(window->MetroOn);
    EXPECT_TRUE(control(QStringLiteral("frMetro"))->isHidden());
    EXPECT_TRUE(control(QStringLiteral("lblDebug"))->isHidden());
    EXPECT_EQ(BackColour(lblTs), QColor(255, 0, 0));

    window->Label6_DblClick();
    EXPECT_TRUE(control(QStringLiteral("lblDebug"))->isHidden()) << "the counter stays hidden while off";
}

TEST_F(ComposerMixerTest, BeatsPerBarSetTheAccentsAndTheStartBeatsRange)
{
    auto* start = control<QScrollBar>(QStringLiteral("InizioPuls"));
    // After load, the start-beat bar tops out at 2.
    EXPECT_EQ(start->maximum(), 2) << "from the window's load, only beats of the bar can start";

    // The bar value is one-based in the caption, while StartBeatIndex is zero-based.
    start->setValue(2);
    EXPECT_EQ(text("LblInizioPuls"), "2");
    EXPECT_EQ(window->StartBeatIndex, 1);

    // Choosing 5 beats rebuilds the accent pattern, moves LastBeatIndex to 4 and widens the bar to
    // 5. It also pulls the start back to the first beat, value 1 and index 0.
    control<QComboBox>(QStringLiteral("Pulsazioni"))->setCurrentText("5");
    EXPECT_EQ(window->BarAccents, "abbcb");
    EXPECT_EQ(window->LastBeatIndex, 4);
    EXPECT_EQ(start->maximum(), 5);
    EXPECT_EQ(start->value(), 1);
    EXPECT_EQ(text("LblInizioPuls"), "1");
    EXPECT_EQ(window->StartBeatIndex, 0);

    // A beat duration of 8 gives BeatUnit 0.5.
    control<QComboBox>(QStringLiteral("DurataPulsazioni"))->setCurrentText("8");
    EXPECT_EQ(window->BeatUnit, 0.5);
}

TEST_F(ComposerMixerTest, ClickCounterShowsTheClicksOfThePlayback)
{
    // The soprano holds one element of length 2 marked p, with the metronome and its counter
    // switched on.
    window->score.voices[Soprano] = VoiceOf("00/2/p");
    window->lblTs_Click();
    window->Label6_DblClick();
    control<QScrollBar>(QStringLiteral("VolumeMetro"))->setValue(20);

    window->cmdPlay_Click();

    // Over that playback, the counter reaches 2.
    EXPECT_EQ(text("lblDebug"), "2");
    // With VolumeMetro at 20, the first click on channel 10 has velocity 100. In the playback
    // tests, where the bar is left alone, it is 120.
    EXPECT_EQ(notes(10).front(), (std::tuple<double, int, int>{0.0, 81, 100}));
}

} // namespace
