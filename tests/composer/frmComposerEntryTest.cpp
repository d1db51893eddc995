/*
 * Tests how the composer window enters notes and rests and what the user hears while doing so.
 * Each insert appends to the active voice's semicolon-separated strings: pitches, the attribute
 * letter ("n", "a" or "p") and the length in quarters. The insert also sounds the element on MIDI
 * channel 1 for that length at the current tempo. Attribute buttons change the length and
 * velocity, triplets count their notes, and ties merge an element into the one before. The
 * multiplier box and its "x" label scale the length, and the tempo bar marks the melody under set
 * conditions. Paramete
 */
#include "composer/ComposerFixture.h"

#include "support/ScopedNumberLocale.h"
#include "ui/BackColour.h"
#include "ui/PianoKeyboard.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <ostream>

namespace {

// These are the note-value button indices. A whole note gives BaseDuration 4, so a half note is 2
// quarters and an eighth is 0.5.
constexpr int Whole = 0, Half = 1, Quarter = 2, Eighth = 3;

struct ComposerEntryTest : ComposerFixture {
    // Clicks an attribute only when one is given, because a second click on an attribute deselects
    // it.
    void choose(int noteValue, int attribute = AttributeNone)
    {
        window->cmdSimbNote_Click(noteValue);
        if (attribute != AttributeNone)
            window->cmdAttrNota_Click(attribute);
    }
    void setTempo(int tempo) { control<QScrollBar>(QStringLiteral("Slider1"))->setValue(tempo); }
    // Reads the button's background colour, which is how the window shows whether an attribute is
    // selected.
    QColor attributeColour(int index) const
    {
        return BackColour(control(QStringLiteral("cmdAttrNota(%1)").arg(index)));
    }
    QLabel* accentLabel() const { return control<QLabel>(QStringLiteral("lblAt")); }
};

// --- hearing an entered note ---------------------------------------------------------------

struct AuditionCase {
    const char* name;
    int noteValue;
    int attribute;
    const char* multiplier;
    int tempo;
    int ms;
    int velocity;
};

void PrintTo(const AuditionCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ComposerAuditionTest : ComposerEntryTest, testing::WithParamInterface<AuditionCase> {};

// Times come from the test clock, so the note-off gap can be compared exactly without waiting in
// real time. At tempo 60 a quarter lasts 1000 ms; the tables below scale this.
TEST_P(ComposerAuditionTest, NoteSoundsOnChannelOneForItsLength)
{
    const AuditionCase c = GetParam();
    setTempo(c.tempo);
    choose(c.noteValue, c.attribute);
    setMultiplier(QString::fromLatin1(c.multiplier));
    t.midiDevices.clear();
    const double start = t.clock.now();

    window->cmdInsNota_Click();

    const auto sent = notes(1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::make_tuple(start, 60, c.velocity));
    EXPECT_EQ(std::get<1>(sent[1]), 60);
    EXPECT_EQ(std::get<2>(sent[1]), 0);
    EXPECT_NEAR(std::get<0>(sent[1]) - start, c.ms / 1000.0, 1e-9);
    EXPECT_FALSE(control<PianoKeyboard>(QStringLiteral("keyboard"))->isKeyLit(24));
}

// Staccato keeps a fifth of the note (200 ms) and appoggiato keeps half (500 ms). A dot adds half
// (1500 ms). An eighth at tempo 60 lasts 500 ms, and as a triplet two thirds of that, 333 ms. A
// half note at 120 lasts 1000 ms, so three of them last 3000 ms. An accent only raises the
// velocity from 90 to 127.
INSTANTIATE_TEST_SUITE_P(Table, ComposerAuditionTest, testing::Values(
    AuditionCase{"Quarter", Quarter, AttributeNone, "1", 60, 1000, 90},
    AuditionCase{"StaccatoQuarter", Quarter, AttributeStaccato, "1", 60, 200, 90},
    AuditionCase{"AppoggiatoQuarter", Quarter, AttributeAppoggiato, "1", 60, 500, 90},
    AuditionCase{"AccentedQuarter", Quarter, AttributeAccent, "1", 60, 1000, 127},
    AuditionCase{"DottedQuarter", Quarter, AttributeDot, "1", 60, 1500, 90},
    AuditionCase{"TiedQuarterOntoNothing", Quarter, AttributeTie, "1", 60, 1000, 90},
    AuditionCase{"TripletEighth", Eighth, AttributeTriplet, "1", 60, 333, 90},
    AuditionCase{"EighthAt120", Eighth, AttributeNone, "1", 120, 250, 90},
    AuditionCase{"HalfTimesThreeAt120", Half, AttributeNone, "3", 120, 3000, 90},
    // a hundred whole notes at tempo 20 would hold the window for twenty minutes
    AuditionCase{"LongestIsCappedAtFourSeconds", Whole, AttributeNone, "100", 20, 4000, 90},
    AuditionCase{"MultiplierZero", Quarter, AttributeNone, "0", 60, 0, 90}));

// A rest sends a short tick on channel 10, pitch 81 at velocity 60, switched on and off at time 0,
// and nothing on channel 1. The current note stays 60.
TEST_F(ComposerEntryTest, RestGivesAShortTickAndKeepsTheCurrentNote)
{
    window->cmdInsPausa_Click();

    EXPECT_EQ(notes(10), (std::vector<std::tuple<double, int, int>>{{0, 81, 60}, {0, 81, 0}}));
    EXPECT_TRUE(notes(1).empty());
    EXPECT_EQ(text("lblActNote"), "P");
    EXPECT_EQ(window->CurrentNote, 60);
    EXPECT_EQ(voice(Soprano).NoteString, "00;");
    EXPECT_EQ(voice(Soprano).NoteAtValString, "p;");
}

// --- triplets, ties and kept attributes -------------------------------------------------

TEST_F(ComposerEntryTest, TripletOfEighthsLastsThreeElementsAccentingTheFirst)
{
    // Fixes the decimal point so the stored lengths compare as "0.333333333333333".
    const ScopedNumberLocale locale(PointLocale());
    choose(Eighth, AttributeTriplet);
    EXPECT_FALSE(accentLabel()->isHidden());
    EXPECT_TRUE(accentLabel()->autoFillBackground());

    for (int n = 0; n < 3; ++n)
        window->cmdInsNota_Click();

    // The first triplet note is stored accented and the others plain. Each stored length is a
    // third of a quarter (two thirds of an eighth's 0.5). The third note ends the triplet: the
    // count returns to 0, the label hides and the button returns to normal.
    EXPECT_EQ(voice(Soprano).NoteAtValString, "a;n;n;");
    EXPECT_EQ(voice(Soprano).NoteRitString, QString("0.333333333333333;").repeated(3));
    EXPECT_EQ(window->entry.AttributeIndex, AttributeNone);
    EXPECT_EQ(window->entry.ContaTerz, 0);
    EXPECT_TRUE(accentLabel()->isHidden());
    EXPECT_EQ(attributeColour(AttributeTriplet), window->NormalButtonColor);
    // every note of the triplet, the third included, is heard at a third of a quarter
    const auto sent = notes(1);
    ASSERT_EQ(sent.size(), 6u);
    for (int n = 0; n < 3; ++n)
        EXPECT_NEAR(std::get<0>(sent[2 * n + 1]) - std::get<0>(sent[2 * n]), 0.333, 1e-9) << n;
}

// A rest can be the third element of a triplet and ends it just as a note would.
TEST_F(ComposerEntryTest, TripletEndedByARestHidesTheAccentLabel)
{
    choose(Eighth, AttributeTriplet);
    window->cmdInsNota_Click();
    window->cmdInsNota_Click();
    window->cmdInsPausa_Click();

    EXPECT_EQ(voice(Soprano).NoteAtValString, "a;n;p;");
    EXPECT_EQ(window->entry.AttributeIndex, AttributeNone);
    EXPECT_TRUE(accentLabel()->isHidden());
}

// Leaving a triplet after its first note: another attribute keeps the accent label and the
// count, F11 hides the label and keeps the count, a second click on the triplet ends it.
struct LeaveTripletCase {
    const char* name;
    void (*leave)(frmComposer&);
    int attribute;
    bool labelShown;
    int count;
};

void PrintTo(const LeaveTripletCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ComposerLeaveTripletTest : ComposerEntryTest, testing::WithParamInterface<LeaveTripletCase> {};

// The loop runs from count to 2, so the triplet needs three more notes after a reset and two more
// after resuming at count 1. In both cases the triplet stays selected until the last of those
// notes.
TEST_P(ComposerLeaveTripletTest, LabelAndCountAfterLeaving)
{
    const LeaveTripletCase& c = GetParam();
    choose(Eighth, AttributeTriplet);
    window->cmdInsNota_Click();

    c.leave(*window);

    EXPECT_EQ(window->entry.AttributeIndex, c.attribute);
    EXPECT_EQ(accentLabel()->isHidden(), !c.labelShown);
    EXPECT_EQ(window->entry.ContaTerz, c.count);
    // The triplet chosen again ends after the notes it still lacks.
    window->cmdAttrNota_Click(AttributeTriplet);
    EXPECT_FALSE(accentLabel()->isHidden());
    for (int n = c.count; n < 2; ++n)
        window->cmdInsNota_Click();
    EXPECT_EQ(window->entry.AttributeIndex, AttributeTriplet);
    window->cmdInsNota_Click();
    EXPECT_EQ(window->entry.AttributeIndex, AttributeNone);
    EXPECT_EQ(window->entry.ContaTerz, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ComposerLeaveTripletTest, testing::Values(
    LeaveTripletCase{"ClickOnTheDot", [](frmComposer& w) { w.cmdAttrNota_Click(AttributeDot); }, AttributeDot,
        true, 1},
    LeaveTripletCase{"ClickOnTheTie", [](frmComposer& w) { w.cmdAttrNota_Click(AttributeTie); }, AttributeTie,
        true, 1},
    LeaveTripletCase{"F11", [](frmComposer& w) { w.Form_KeyDown(122, 0); w.Form_KeyUp(122, 0); }, AttributeNone,
        false, 1},
    LeaveTripletCase{"SecondClickOnTheTriplet", [](frmComposer& w) { w.cmdAttrNota_Click(AttributeTriplet); },
        AttributeNone, false, 0}),
    [](const testing::TestParamInfo<LeaveTripletCase>& info) { return info.param.name; });

// Switching from the triplet to the dot keeps the accent label for one note. The dotted note is
// stored "n", and afterwards the label stays shown but loses its fill.
TEST_F(ComposerEntryTest, AnotherAttributeFromTheTripletKeepsTheAccentLabelForOneNote)
{
    choose(Eighth, AttributeTriplet);
    window->cmdInsNota_Click();
    window->lblAt_Click();
    window->cmdAttrNota_Click(AttributeDot);
    EXPECT_TRUE(accentLabel()->autoFillBackground());

    window->cmdInsNota_Click();

    EXPECT_EQ(voice(Soprano).NoteAtValString, "a;n;");
    EXPECT_FALSE(accentLabel()->isHidden());
    EXPECT_FALSE(accentLabel()->autoFillBackground()) << "the accent applies to one note";
}

// A half (2) followed by a tied quarter (1) becomes one element of length 3. A tied quarter rest
// then adds 1 more to give 4, and turns the element into a rest.
TEST_F(ComposerEntryTest, TieMergesWithThePreviousElementOfEitherKind)
{
    const ScopedNumberLocale locale(PointLocale());
    choose(Half);
    window->cmdInsNota_Click();
    choose(Quarter, AttributeTie);
    window->cmdInsNota_Click();
    EXPECT_EQ(voice(Soprano).NoteRitString, "3;");
    EXPECT_EQ(voice(Soprano).NoteAtValString, "n;");

    window->cmdAttrNota_Click(AttributeTie);
    window->cmdInsPausa_Click();
    EXPECT_EQ(voice(Soprano).NoteString, "00;");
    EXPECT_EQ(voice(Soprano).NoteRitString, "4;");
    EXPECT_EQ(voice(Soprano).NoteAtValString, "p;");
}

TEST_F(ComposerEntryTest, KeptAttributeStaysForTheNextElement)
{
    // Fixes the comma as the decimal separator, so the lengths read "1,5".
    const ScopedNumberLocale locale(CommaLocale());
    // While ckConsAtt is checked the dot stays selected after each insert. After unchecking it
    // still applies to one more note, then drops, so the fourth length is 1.
    control<QCheckBox>(QStringLiteral("ckConsAtt"))->setChecked(true);
    choose(Quarter, AttributeDot);
    window->cmdInsNota_Click();
    window->cmdInsNota_Click();
    EXPECT_EQ(voice(Soprano).NoteRitString, "1,5;1,5;");
    EXPECT_EQ(attributeColour(AttributeDot), window->SelectedButtonColor);

    control<QCheckBox>(QStringLiteral("ckConsAtt"))->setChecked(false);
    window->cmdInsNota_Click();
    window->cmdInsNota_Click();
    EXPECT_EQ(voice(Soprano).NoteRitString, "1,5;1,5;1,5;1;");
    EXPECT_EQ(attributeColour(AttributeDot), window->NormalButtonColor);
}

// --- the panel's buttons --------------------------------------------------------------------

TEST_F(ComposerEntryTest, SecondClickOnAnAttributeDeselectsIt)
{
    window->cmdAttrNota_Click(AttributeStaccato);
    EXPECT_EQ(attributeColour(AttributeStaccato), window->SelectedButtonColor);
    window->cmdAttrNota_Click(AttributeAccent);
    EXPECT_EQ(attributeColour(AttributeStaccato), window->NormalButtonColor);
    EXPECT_EQ(attributeColour(AttributeAccent), window->SelectedButtonColor);
    window->cmdAttrNota_Click(AttributeAccent);
    EXPECT_EQ(window->entry.AttributeIndex, AttributeNone);
    EXPECT_EQ(attributeColour(AttributeAccent), window->NormalButtonColor);

    // A second click on the triplet in the middle of it resets the count and hides the label.
    window->cmdAttrNota_Click(AttributeTriplet);
    window->cmdInsNota_Click();
    window->cmdAttrNota_Click(AttributeTriplet);
    EXPECT_EQ(window->entry.ContaTerz, 0);
    EXPECT_TRUE(accentLabel()->isHidden());
}

TEST_F(ComposerEntryTest, NoteValuesAreInertWhilePlayingAttributesAreNot)
{
    window->cmdSimbNote_Click(Whole);
    EXPECT_EQ(window->entry.BaseDuration, 4);
    EXPECT_EQ(BackColour(control(QStringLiteral("cmdSimbNote(0)"))), window->SelectedButtonColor);
    EXPECT_EQ(BackColour(control(QStringLiteral("cmdSimbNote(2)"))), window->NormalButtonColor);

    // While Play is set, note-value clicks are ignored (BaseDuration stays 4) but attribute clicks
    // still work.
    window->Play = true;
    window->cmdSimbNote_Click(Eighth);
    window->cmdAttrNota_Click(AttributeDot);
    EXPECT_EQ(window->entry.BaseDuration, 4);
    EXPECT_EQ(window->entry.AttributeIndex, AttributeDot);
}

TEST_F(ComposerEntryTest, PanelButtonsAnswerTheMouse)
{
    QTest::mouseClick(control(QStringLiteral("cmdSimbNote(0)")), Qt::LeftButton);
    QTest::mouseClick(control(QStringLiteral("cmdAttrNota(0)")), Qt::LeftButton);
    QTest::mouseClick(control(QStringLiteral("cmdInsPausa")), Qt::LeftButton);
    QTest::mouseClick(control(QStringLiteral("cmdInsNota")), Qt::LeftButton);
    // Attribute button 0 turns the first element, a whole rest, from length 4 into 6. It is gone
    // by the following note, which keeps length 4.
    EXPECT_EQ(voice(Soprano).NoteString, "00;60;");
    EXPECT_EQ(voice(Soprano).NoteRitString, "6;4;");
    QTest::mouseClick(control(QStringLiteral("cmdCanc")), Qt::LeftButton);
    EXPECT_EQ(voice(Soprano).NoteString, "00;");
    QTest::mouseClick(control(QStringLiteral("cmdReset")), Qt::LeftButton);
    EXPECT_TRUE(voice(Soprano).isEmpty());
}

// The first click on the label turns the accent off, so the first triplet note is stored "n". The
// second click turns it back on, so the next note is stored "a".
TEST_F(ComposerEntryTest, TripletAccentLabelToggles)
{
    choose(Quarter, AttributeTriplet);
    window->lblAt_Click();
    EXPECT_FALSE(accentLabel()->autoFillBackground());
    window->cmdInsNota_Click();
    EXPECT_EQ(voice(Soprano).NoteAtValString, "n;");
    window->lblAt_Click();
    window->cmdInsNota_Click();
    EXPECT_EQ(voice(Soprano).NoteAtValString, "n;a;");
}

struct MultiplierBoxCase {
    const char* typed;
    const char* shown;
    const char* inserted; // the length of a quarter rest inserted with it
};

struct ComposerMultiplierTest : ComposerEntryTest, testing::WithParamInterface<MultiplierBoxCase> {};

// Validation keeps values from 0 to 100 as typed, including decimals with either separator.
// Anything above 100, negative, non-numeric or empty becomes "1". An insert rounds the value
// without changing the box: 2.5 gives 2 and 3.5 gives 4, so in these cases a half goes to the even
// whole number.
TEST_P(ComposerMultiplierTest, BoxKeepsAMultiplierAsTypedAndAnInsertReadsItRounded)
{
    const ScopedNumberLocale locale(PointLocale());
    setMultiplier(QString::fromLatin1(GetParam().typed));
    window->PausaPer_Validate();
    EXPECT_EQ(text("PausaPer"), GetParam().shown);
    window->cmdInsPausa_Click();
    EXPECT_EQ(voice(Soprano).NoteRitString, QString::fromLatin1(GetParam().inserted) + ";");
    EXPECT_EQ(text("PausaPer"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, ComposerMultiplierTest, testing::Values(MultiplierBoxCase{"0", "0", "0"},
    MultiplierBoxCase{"100", "100", "100"}, MultiplierBoxCase{"101", "1", "1"}, MultiplierBoxCase{"-1", "1", "1"},
    MultiplierBoxCase{"abc", "1", "1"}, MultiplierBoxCase{"", "1", "1"}, MultiplierBoxCase{"2.5", "2.5", "2"},
    MultiplierBoxCase{"2,5", "2,5", "2"}, MultiplierBoxCase{"3.5", "3.5", "4"}));

TEST_F(ComposerEntryTest, InsertReadsTheMultiplierBoxAsValidated)
{
    // The note reads "2.5" as 2. The rest validates "x" to "1" before reading it, which gives
    // length 1.
    const ScopedNumberLocale locale(PointLocale());
    setMultiplier("2.5");
    window->cmdInsNota_Click();
    setMultiplier("x");
    window->cmdInsPausa_Click();
    EXPECT_EQ(voice(Soprano).NoteRitString, "2;1;");
    EXPECT_EQ(text("PausaPer"), "1");
}

// "x" adds one to the box's whole number with no bound; the box's next validation brings a
// value past a hundred back to "1".
struct XClickCase {
    const char* before;
    const char* clicked;
    const char* validated;
};

struct ComposerXClickTest : ComposerEntryTest, testing::WithParamInterface<XClickCase> {};

TEST_P(ComposerXClickTest, XAddsOneAndTheNextValidationJudgesIt)
{
    setMultiplier(QString::fromLatin1(GetParam().before));
    QTest::mouseClick(control(QStringLiteral("Label4")), Qt::LeftButton);
    EXPECT_EQ(text("PausaPer"), GetParam().clicked);
    window->PausaPer_Validate();
    EXPECT_EQ(text("PausaPer"), GetParam().validated);
}

// The click works from the box's whole number, so "2.5" steps from 2 to "3" and "abc" from 0 to
// "1".
INSTANTIATE_TEST_SUITE_P(Table, ComposerXClickTest, testing::Values(XClickCase{"5", "6", "6"},
    XClickCase{"99", "100", "100"}, XClickCase{"100", "101", "1"}, XClickCase{"101", "102", "1"},
    XClickCase{"2.5", "3", "3"}, XClickCase{"abc", "1", "1"}));

TEST_F(ComposerEntryTest, DoubleClickOnXStartsTheMultiplierAgainFromOne)
{
    setMultiplier("5");
    // the first click of a double click steps, the double click starts again from 1
    QTest::mouseDClick(control(QStringLiteral("Label4")), Qt::LeftButton);
    EXPECT_EQ(text("PausaPer"), "1");
}

TEST_F(ComposerEntryTest, EnterInTheMultiplierBoxValidatesIt)
{
    // Return runs the same validation, so 250, being above 100, becomes "1".
    auto* box = control<QLineEdit>(QStringLiteral("PausaPer"));
    box->setText("250");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), "1");
}

// The tempo bar always updates Tempo and the "Velocità" label. It marks the melody only when the
// melody holds an element, no melody is loading and the slider is not being dragged. Releasing the
// slider applies the mark that was held back.
TEST_F(ComposerEntryTest, TempoBarMarksTheMelodyOnlyWhenItHoldsOneAndIsNotLoading)
{
    auto* tempo = control<QScrollBar>(QStringLiteral("Slider1"));
    tempo->setValue(90);
    EXPECT_EQ(window->Tempo, 90);
    EXPECT_EQ(text("Velocit\u00e0"), "90");
    EXPECT_FALSE(modified());

    window->cmdInsNota_Click();
    control(QStringLiteral("lblModificato"))->hide();
    window->LoadingMelody = true;
    tempo->setValue(100);
    EXPECT_FALSE(modified());
    window->LoadingMelody = false;
    tempo->setSliderDown(true);
    tempo->setValue(110);
    EXPECT_EQ(window->Tempo, 110);
    EXPECT_FALSE(modified()) << "dragging";
    tempo->setSliderDown(false);
    EXPECT_TRUE(modified());
}

// --- every voice ----------------------------------------------------------------------------

class ComposerVoiceEntryTest : public ComposerEntryTest, public testing::WithParamInterface<VoiceIndex> {};

// Each voice's labels carry its suffix; for example, the contralto's range boxes are lblniniC and
// lblNfineC. Only the chosen voice receives the note and the rest, and the note is heard on
// channel 1 whichever voice it goes to.
TEST_P(ComposerVoiceEntryTest, NotesAndRestsGoToTheActiveVoiceOnly)
{
    const VoiceIndex v = GetParam();
    window->setVoceAtt(VoiceWord(v));
    window->cmdInsNota_Click();
    window->cmdInsPausa_Click();

    for (int other = 0; other < VoiceCount; ++other)
        EXPECT_EQ(voice(VoiceIndex(other)).isEmpty(), other != v) << other;
    EXPECT_EQ(voice(v).NoteString, "60;00;");
    EXPECT_EQ(voice(v).NoteAtValString, "n;p;");
    // The suffixes are listed in voice index order, so suffix[v] names the labels of voice v.
    const char* suffix[] = {"", "C", "T", "B"};
    EXPECT_EQ(text(QStringLiteral("LblNoteString%1").arg(suffix[v])), "Do;P;");
    EXPECT_EQ(text(QStringLiteral("lblNini%1").arg(suffix[v])), "1");
    EXPECT_EQ(text(QStringLiteral("lblNfine%1").arg(suffix[v])), "2");
    EXPECT_EQ(notes(1).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Voices, ComposerVoiceEntryTest, testing::Values(Soprano, Contralto, Tenore, Basso));

TEST_F(ComposerEntryTest, NoteOutsideTheKeyboardEntersNothing)
{
    // Pitch 96 lies outside the keyboard, so nothing is entered and the melody is not marked.
    // SkipAudition is still cleared.
    window->CurrentNote = 96;
    window->SkipAudition = true;
    window->cmdInsNota_Click();
    EXPECT_TRUE(voice(Soprano).isEmpty());
    EXPECT_FALSE(modified());
    EXPECT_FALSE(window->SkipAudition);
}

TEST_F(ComposerEntryTest, InsertAfterADoubleClickIsNotHeardAgain)
{
    // SkipAudition silences exactly one insert; the next insert is heard again.
    window->SkipAudition = true;
    window->cmdInsNota_Click();
    EXPECT_EQ(voice(Soprano).NoteString, "60;");
    EXPECT_TRUE(notes(1).empty());
    window->cmdInsNota_Click();
    EXPECT_EQ(notes(1).size(), 2u);
}

} // namespace
