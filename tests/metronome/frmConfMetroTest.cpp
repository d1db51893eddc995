/*
 * Tests the metronome settings dialog through its Qt controls. It covers what Form_Load shows, how
 * picking an accent key previews and stores it, how the pattern box filters typing, which pattern
 * and time signature each way of closing stores, and the Test button's timed playback. The fixture
 * fills state as the main window leaves it and loads the dialog once. Each test then works the
 * controls by object name with QTest and checks ProgramState, the recorded MIDI values and the
 * test clock. Parameterised suites repeat one test over the three key lists and over seven closing
 * cases.
 */
#include "metronome/frmConfMetro.h"
#include "support/TestContext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Event = MidiRecorder::Event;

// Packs a note-on as a short MIDI message: 0x8F plus the one-based channel in the low byte, the
// key in the next byte and the velocity in the third; noteOn(10, 76, 127) is 0x99 + 76 * 256 + 127
// * 65536.
constexpr std::uint32_t noteOn(int channel, int key, int velocity)
{
    return std::uint32_t(0x8F + channel + key * 256 + velocity * 65536);
}

struct frmConfMetroTest : ::testing::Test {
    frmConfMetroTest()
    {
        // The metronome's state after the main window has loaded.
        t.state.metronome.settings.AccentKeyA = 76;
        t.state.metronome.settings.AccentKeyB = 85;
        t.state.metronome.settings.AccentKeyC = 33;
        // List positions that match the stored keys; the key test checks that they become 0 after
        // the first entry is chosen.
        t.state.metronome.AccentListIndexA = 8;
        t.state.metronome.AccentListIndexB = 9;
        t.state.metronome.AccentListIndexC = 1;
        t.state.metronome.settings.AccentPattern = "ab";
        t.state.metronome.settings.TimeSignature = "2/4";
        // Loaded so that the captions come from the language file, as the opening test checks.
        t.state.language.LanguageFilePath = t.ctx.programPath("langen.csv");
        // Runs after both members are built, since t is declared before dialog, so Form_Load reads
        // the values just set.
        dialog.Form_Load();
    }

    template <class T>
    T* control(const char* name)
    {
        // A missing control adds a failure naming it, and the caller still gets null.
        T* found = dialog.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* pattern() { return control<QLineEdit>("txtPattern"); }
    // The time signature lives in the box named txtTempo.
    QLineEdit* timeSignature() { return control<QLineEdit>("txtTempo"); }

    std::vector<std::uint32_t> sentValues() const
    {
        std::vector<std::uint32_t> values;
        // messages() holds only sent messages, so resets are left out.
        for (const Event& e : t.midiDevices.messages())
            values.push_back(e.value);
        return values;
    }

    TestContext t;
    frmConfMetro dialog{t.ctx};
};

TEST_F(frmConfMetroTest, OpensWithTheStoredChoicesInTheLanguageSilently)
{
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    // Clearing after opening the port lets the check below show that Form_Load itself sends
    // nothing.
    t.midiDevices.clear();
    frmConfMetro opened(t.ctx);

    opened.Form_Load();

    EXPECT_EQ(opened.findChild<QComboBox*>("InstrA")->currentText(), "76");
    EXPECT_EQ(opened.findChild<QComboBox*>("InstrB1")->currentText(), "85");
    EXPECT_EQ(opened.findChild<QComboBox*>("InstrC")->currentText(), "33");
    EXPECT_EQ(opened.findChild<QLineEdit*>("txtPattern")->text(), "ab");
    EXPECT_EQ(opened.findChild<QLineEdit*>("txtTempo")->text(), "2/4");
    EXPECT_TRUE(t.midiDevices.messages().empty());
    EXPECT_EQ(opened.windowTitle(), "Metronome settings");
    EXPECT_EQ(opened.findChild<QLabel*>("Label3")->text(), "Custom patterns");
    EXPECT_TRUE(opened.findChild<QPlainTextEdit*>("Text1")->toPlainText().startsWith(
        t.state.language.Texts.MetroHelpText1));
    EXPECT_TRUE(t.dialogs.shown().empty());
}

// list and letter are the object names of a key list and its label; firstKey is the key of the
// list's first entry; the member pointers select the matching setting and list position.
struct KeyListCase {
    const char* list;
    const char* letter;
    int firstKey;
    int MetronomeSettings::*key;
    int MetronomeState::*position;
};

void PrintTo(const KeyListCase& c, std::ostream* os) { *os << c.list; }

class frmConfMetroKeyTest : public frmConfMetroTest, public ::testing::WithParamInterface<KeyListCase> {};

TEST_P(frmConfMetroKeyTest, ChoosingAKeyPlaysItAndKeepsItWhateverClosesTheWindow)
{
    const KeyListCase c = GetParam();
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    t.midiDevices.clear();

    // Home selects the first entry of the list.
    QTest::keyClick(control<QComboBox>(c.list), Qt::Key_Home);

    EXPECT_EQ(t.state.metronome.settings.*c.key, c.firstKey);
    // The preview sends a velocity-0 note on channel 1, key 60, before sounding the chosen key on
    // channel 10 at 127.
    const std::vector<std::uint32_t> preview{noteOn(1, 60, 0), noteOn(10, c.firstKey, 127)};
    EXPECT_EQ(sentValues(), preview);

    t.midiDevices.clear();
    // Clicking the letter's label plays the same preview again.
    QTest::mouseClick(control<QLabel>(c.letter), Qt::LeftButton);
    EXPECT_EQ(sentValues(), preview);

    dialog.close();
    EXPECT_EQ(t.state.metronome.settings.*c.key, c.firstKey);
    EXPECT_EQ(t.state.metronome.*c.position, 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, frmConfMetroKeyTest,
    ::testing::Values(KeyListCase{"InstrA", "lblA", 38, &MetronomeSettings::AccentKeyA, &MetronomeState::AccentListIndexA},
        KeyListCase{"InstrB1", "lblB1", 27, &MetronomeSettings::AccentKeyB, &MetronomeState::AccentListIndexB},
        KeyListCase{"InstrC", "lblC", 31, &MetronomeSettings::AccentKeyC, &MetronomeState::AccentListIndexC}));

TEST_F(frmConfMetroTest, PatternBoxTakesOnlyABCAndBackspaceFoldingCapitalsUpToTwentyLetters)
{
    // "Axc" loses the x and folds A to a; "abc\b\bc" ends as "ac" because the two backspaces
    // remove c and b; the 24-letter line stops at 20.
    const struct {
        const char* typed;
        const char* result;
    } cases[] = {
        {"Axc", "ac"},
        {"ABC abc 123 -.", "abcabc"},
        {"abc\b\bc", "ac"},
        {"abcabcabcabcabcabcabcabc", "abcabcabcabcabcabcab"},
    };
    for (const auto& c : cases) {
        pattern()->clear();
        QTest::keyClicks(pattern(), QString::fromLatin1(c.typed));
        EXPECT_EQ(pattern()->text(), c.result) << "typed " << c.typed;
    }
}

// choose fills the controls, close is the way the window is closed, and the last two fields are
// the values expected in the settings.
struct ClosingCase {
    const char* what;
    std::function<void(frmConfMetroTest&)> choose;
    std::function<void(frmConfMetro&)> close;
    const char* pattern;
    const char* timeSignature;
};

void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.what; }

class frmConfMetroClosingTest : public frmConfMetroTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(frmConfMetroClosingTest, StoresThePatternAndItsTimeSignature)
{
    const ClosingCase c = GetParam();
    // A stored value that differs from the dialog's "2/4", so cases that keep the stored signature
    // can be told apart.
    t.state.metronome.settings.TimeSignature = "6/8";

    c.choose(*this);
    c.close(dialog);

    EXPECT_EQ(t.state.metronome.settings.AccentPattern, c.pattern);
    EXPECT_EQ(t.state.metronome.settings.TimeSignature, c.timeSignature);
    EXPECT_FALSE(dialog.isVisible());
}

void type(frmConfMetroTest& f, const char* pattern, const char* timeSignature)
{
    f.pattern()->setText(pattern);
    f.timeSignature()->setText(timeSignature);
}

void preset(frmConfMetroTest& f, int position)
{
    auto* presets = f.control<QComboBox>("seqPreset");
    presets->setCurrentIndex(position);
    // setCurrentIndex does not emit activated, which Qt emits only for user choices, so it is
    // emitted by hand to run the preset handler.
    emit presets->activated(position);
}

void clickOk(frmConfMetro& d)
{
    QTest::mouseClick(d.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
}

void closeBox(frmConfMetro& d)
{
    d.close();
}

void escape(frmConfMetro& d)
{
    // Shown first so that Escape acts on a visible window and the isVisible check afterwards tells
    // whether it closed.
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Rules, frmConfMetroClosingTest,
    ::testing::Values(
        ClosingCase{"empty box", [](auto& f) { type(f, "", "7/8"); }, clickOk, "ab", "2/4"},
        ClosingCase{"custom, no time signature", [](auto& f) { type(f, "abcc", ""); }, closeBox, "abcc", "P."},
        ClosingCase{"custom with its own", [](auto& f) { type(f, "ccba", "5/4"); }, escape, "ccba", "5/4"},
        ClosingCase{"cycle pattern keeps the time signature", [](auto& f) { type(f, "abbb", "5/4"); }, clickOk,
            "abbb", "6/8"},
        ClosingCase{"first preset", [](auto& f) { preset(f, 0); }, clickOk, "abcb", "2/4"},
        ClosingCase{"second preset", [](auto& f) { preset(f, 1); }, closeBox, "abcbcb", "3/4"},
        ClosingCase{"third preset", [](auto& f) { preset(f, 2); }, escape, "abcbcbcb", "4/4"}));

TEST_F(frmConfMetroTest, TestPlaysEachLetterEightTenthsAfterAResetAtFullVelocity)
{
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    t.midiDevices.clear();
    // Set low to show that the Test button plays at 127 regardless.
    t.state.metronome.settings.MetronomeVelocity = 40;
    pattern()->setText("abxc");

    QTest::mouseClick(control<QPushButton>("cmdTest"), Qt::LeftButton);

    std::vector<std::pair<double, std::uint32_t>> heard;
    for (const Event& e : t.midiDevices.events())
        heard.push_back({e.time, e.kind == Event::Reset ? 0 : e.value});
    // Every note comes 0.8 s after a reset; x repeats the previous letter's key 85, and c ends the
    // run, so BeatKey is left at 33.
    const std::vector<std::pair<double, std::uint32_t>> expected{{0.0, 0}, {0.8, noteOn(10, 76, 127)},
        {0.8, 0}, {1.6, noteOn(10, 85, 127)}, {1.6, 0}, {2.4, noteOn(10, 85, 127)}, {2.4, 0},
        {3.2, noteOn(10, 33, 127)}};
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Times are sums of 0.8 steps, so they are compared within a tolerance.
        EXPECT_NEAR(heard[i].first, expected[i].first, 1e-9) << i;
        EXPECT_EQ(heard[i].second, expected[i].second) << i;
    }
    EXPECT_EQ(t.state.metronome.BeatKey, 33);
}

TEST_F(frmConfMetroTest, WithoutOutputPreviewsAndTestAreSilentButTheTestStillSetsTheBeat)
{
    QTest::keyClick(control<QComboBox>("InstrA"), Qt::Key_Home);
    QTest::mouseClick(control<QLabel>("lblC"), Qt::LeftButton);
    pattern()->setText("ac");
    dialog.cmdTest_Click();

    EXPECT_TRUE(t.midiDevices.events().empty());
    EXPECT_TRUE(t.dialogs.shown().empty());
    // The clock never moved, so the silent run does not wait out the beats.
    EXPECT_EQ(t.clock.now(), 0.0);
    EXPECT_EQ(t.state.metronome.BeatKey, 33);
    EXPECT_EQ(t.state.metronome.BeatLightColor, 0xFF0000);

    pattern()->clear();
    t.state.metronome.BeatKey = 0;
    // With an empty pattern the test leaves BeatKey as it was.
    dialog.cmdTest_Click();
    EXPECT_EQ(t.state.metronome.BeatKey, 0);
}

} // namespace
