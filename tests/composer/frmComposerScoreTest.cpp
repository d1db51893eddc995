/*
 * Tests how entering and deleting elements update the composer's range boxes, counts and line of
 * note names, and covers reset, note silencing and UpdateString. A voice keeps its elements as
 * three parallel semicolon-terminated strings, NoteString, NoteRitString and NoteAtValString, with
 * one item per element. The fixture's enter adds notes to the active voice; an entry of 0 adds a
 * rest named P.
 */
#include "composer/ComposerFixture.h"

#include "ui/PianoKeyboard.h"

#include <QFrame>
#include <QListWidget>

namespace {

using ComposerScoreTest = ComposerFixture;

// --- range boxes and counts after a change ---------------------------------------------------

TEST_F(ComposerScoreTest, FirstSopranoNoteShowsCountAndWholeRange)
{
    // The first soprano note makes the count 1 and the range 1 to 1, with both zero-based indices
    // at 0.
    enter({60});
    EXPECT_EQ(text("lblNt"), "1");
    EXPECT_EQ(text("lblNini"), "1");
    EXPECT_EQ(text("lblNfine"), "1");
    EXPECT_EQ(voice(Soprano).NoteStart, 0);
    EXPECT_EQ(voice(Soprano).NoteEnd, 0);
}

TEST_F(ComposerScoreTest, LowerVoiceKeepsAStartBoxTheUserSet)
{
    selectVoice(Contralto);
    enter({60});
    EXPECT_EQ(text("lblNiniC"), "1");
    EXPECT_EQ(text("lblNfineC"), "1");
    // lblNt shows only the soprano's count, so it stays blank while the soprano is empty.
    EXPECT_EQ(text("lblNt"), "") << "the count shows the soprano's";

    enter({62, 64});
    // After the user sets start 2, a further entry keeps that start while the end follows to the
    // new count, 4.
    setBox("lblNiniC", "2");
    window->lblNini_Validate(Contralto);
    enter({65});
    EXPECT_EQ(text("lblNiniC"), "2");
    EXPECT_EQ(text("lblNfineC"), "4");
}

TEST_F(ComposerScoreTest, LowerVoiceStartPastItsEndComesBackAfterDeletions)
{
    selectVoice(Tenore);
    enter({48, 50, 52, 53});
    // The start box and index are set to the fourth element; two deletions then leave two
    // elements.
    setBox("lblNiniT", "4");
    window->score.voices[Tenore].NoteStart = 3;
    window->cmdCanc_Click();
    window->cmdCanc_Click();
    // The start is pulled back to the last remaining element, index 1, shown as 2 in both boxes.
    EXPECT_EQ(voice(Tenore).NoteStart, 1);
    EXPECT_EQ(text("lblNiniT"), "2");
    EXPECT_EQ(text("lblNfineT"), "2");
}

// --- the line of note names --------------------------------------------------------------------

TEST_F(ComposerScoreTest, NameLineShowsItsLast40Characters)
{
    enter({60, 62, 0, 64});
    EXPECT_EQ(text("LblNoteString"), "Do;Re;P;Mi;");

    enter({65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83});
    const QString whole = "Do;Re;P;Mi;Fa;Sol;La;Si;Do;Re;Mi;Fa;Sol;La;Si;";
    // Past 40 characters, the label keeps only the rightmost 40, cutting the front of the line.
    EXPECT_EQ(text("LblNoteString"), whole.right(40));
}

TEST_F(ComposerScoreTest, NameLineFollowsTheNameStyleWhenRebuilt)
{
    enter({60, 0});
    // Switching to letter names leaves the shown line alone until the next entry rebuilds it,
    // where the rest becomes R and 61 becomes C#.
    window->mnuNotAnglo_Click();
    EXPECT_EQ(text("LblNoteString"), "Do;P;") << "names already shown stay";
    enter({61});
    EXPECT_EQ(text("LblNoteString"), "C;R;C#;");
}

TEST_F(ComposerScoreTest, NameLineGivesADamagedItemNoName)
{
    // The unreadable item x gets an empty name between its semicolons, and its neighbours are
    // still named.
    window->score.voices[Soprano] = {"60;x;", "1;1;", "n;n;"};
    enter({64});
    EXPECT_EQ(text("LblNoteString"), "Do;;Mi;");
}

// --- deleting the last element -----------------------------------------------------------------

TEST_F(ComposerScoreTest, CancDeletesTheLastElementAndGivesTheSopranoItsWholeRange)
{
    enter({60, 62, 64, 65});
    window->score.voices[Soprano].NoteStart = 2;
    // lblModificato is hidden first, so the check after the call sees the deletion mark the
    // melody.
    control(QStringLiteral("lblModificato"))->hide();

    window->cmdCanc_Click();

    // The last item is cut from all three strings together. The soprano's start goes back to 0, so
    // its boxes cover the whole remaining range, 1 to 3.
    EXPECT_EQ(voice(Soprano).NoteString, "60;62;64;");
    EXPECT_EQ(voice(Soprano).NoteRitString, "1;1;1;");
    EXPECT_EQ(voice(Soprano).NoteAtValString, "n;n;n;");
    EXPECT_TRUE(modified());
    EXPECT_EQ(text("lblNt"), "3");
    EXPECT_EQ(text("lblNini"), "1");
    EXPECT_EQ(text("lblNfine"), "3");
    EXPECT_EQ(text("LblNoteString"), "Do;Re;Mi;");
}

TEST_F(ComposerScoreTest, CancOfTheOnlyElementEmptiesTheVoiceAndMarksTheMelody)
{
    enter({60});
    control(QStringLiteral("lblModificato"))->hide();
    // A bookmark entry that should disappear when the voice empties.
    control<QListWidget>(QStringLiteral("lstBookMark"))->addItem("1 \u00f7 1 \u00f7 x");

    window->cmdCanc_Click();

    EXPECT_TRUE(voice(Soprano).isEmpty());
    EXPECT_TRUE(voice(Soprano).NoteRitString.isEmpty());
    EXPECT_TRUE(voice(Soprano).NoteAtValString.isEmpty());
    EXPECT_EQ(voice(Soprano).NoteStart, 0);
    EXPECT_TRUE(modified());
    EXPECT_EQ(text("lblNini"), "");
    EXPECT_EQ(text("lblNfine"), "");
    EXPECT_EQ(text("LblNoteString"), "");
    EXPECT_EQ(control<QListWidget>(QStringLiteral("lstBookMark"))->count(), 0);
}

TEST_F(ComposerScoreTest, CancOnAnEmptyVoiceDoesNothing)
{
    enter({60});
    control(QStringLiteral("lblModificato"))->hide();
    // The basso is empty, so the deletion changes nothing and leaves the melody unmarked.
    selectVoice(Basso);
    window->cmdCanc_Click();
    EXPECT_FALSE(modified());
    EXPECT_EQ(voice(Soprano).NoteString, "60;");
}

TEST_F(ComposerScoreTest, CancCountsElementsWhateverTheirTextLength)
{
    // one element whose duration text is long: deleting it empties the voice
    window->score.voices[Soprano] = {"60;", "0.333333333333333;", "a;"};
    window->cmdCanc_Click();
    EXPECT_TRUE(voice(Soprano).isEmpty());
    EXPECT_TRUE(voice(Soprano).NoteRitString.isEmpty());
}

// --- reset and silencing ---------------------------------------------------------------------

TEST_F(ComposerScoreTest, ResetClearsEveryVoiceAndTheMelodyState)
{
    enter({60, 62});
    selectVoice(Basso);
    enter({40});
    window->Nf = "tema";
    control<QLabel>(QStringLiteral("lblNome"))->setText("tema");
    window->StepMode = true;
    control(QStringLiteral("frmModifica"))->show();
    control<QListWidget>(QStringLiteral("lstBookMark"))->addItem("1 \u00f7 2 \u00f7 x");
    t.midiDevices.clear();

    window->cmdReset_Click();

    // Reset empties all voices, blanks the labels and the name, leaves step mode, hides the edit
    // frame and clears the bookmarks, without marking the melody or showing a box.
    for (int v = 0; v < VoiceCount; ++v)
        EXPECT_TRUE(voice(VoiceIndex(v)).isEmpty()) << v;
    for (const char* name : {"LblNoteString", "LblNoteStringB", "lblNini", "lblNfine", "lblNiniB", "lblNfineB",
             "lblNt", "lblNe", "lblPnn", "lblNome"})
        EXPECT_EQ(text(name), "") << name;
    EXPECT_FALSE(modified());
    EXPECT_TRUE(window->Nf.isEmpty());
    EXPECT_FALSE(window->StepMode);
    EXPECT_TRUE(control(QStringLiteral("frmModifica"))->isHidden());
    EXPECT_EQ(control<QListWidget>(QStringLiteral("lstBookMark"))->count(), 0);
    // the keys' releases on channel 1, then every key on the four voices' channels
    EXPECT_EQ(messages().size(), 60u + 240u);
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

TEST_F(ComposerScoreTest, SilencingSendsEveryKeysReleaseAndPutsTheLightsOut)
{
    auto* keyboard = control<PianoKeyboard>(QStringLiteral("keyboard"));
    // Lights two keys, then passes 60 and -1. Afterwards, SilenceAllNotes leaves keys 24 and 59
    // unlit.
    window->SetKeyHighlight(24, 1);
    window->SetKeyHighlight(59, 1);
    EXPECT_TRUE(keyboard->isKeyLit(24));
    window->SetKeyHighlight(60, 1);
    window->SetKeyHighlight(-1, 1);

    window->SilenceAllNotes();

    EXPECT_FALSE(keyboard->isKeyLit(24));
    EXPECT_FALSE(keyboard->isKeyLit(59));
    const auto sent = messages();
    // Releases go key by key from 36 to 95, across channels 0 to 3 for each key: sent[3] is key 36
    // on channel 3, and the last is key 95 on channel 3. Each one is a 0x90 status with no
    // velocity byte set.
    ASSERT_EQ(sent.size(), 240u);
    EXPECT_EQ(sent[0].value, 0x90u + 36 * 256);
    EXPECT_EQ(sent[3].value, 0x93u + 36 * 256);
    EXPECT_EQ(sent[239].value, 0x93u + 95 * 256);
}

TEST_F(ComposerScoreTest, SilencingWithoutAnOutputSendsNothingAndShowsNoBox)
{
    // With the output closed, neither silencing call sends anything or shows a box.
    t.midi.CloseMidiOut();
    window->SilenceAllNotes();
    window->ReleaseAllKeys();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

TEST_F(ComposerScoreTest, SilencingOnARefusingDeviceShowsOneBox)
{
    // Every message of the sweep is refused, yet only one box appears.
    t.midiDevices.refuseMessages(midi_result::Failed);
    window->SilenceAllNotes();
    EXPECT_EQ(t.dialogs.messages().size(), 1);
}

TEST_F(ComposerScoreTest, UpdateStringReplacesOneItem)
{
    // Item 1, zero-based, is replaced. Index 3, past the three items, leaves the string unchanged.
    EXPECT_EQ(window->UpdateString("60;62;64;", 1, "65"), "60;65;64;");
    EXPECT_EQ(window->UpdateString("60;62;64;", 3, "65"), "60;62;64;");
}

} // namespace
