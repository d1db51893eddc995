// The ear-training window's chord-type exercise: its switch-in, its controls' callbacks and
// what ChordExercise shows through the window.
#include "eartraining/frmInto.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "eartraining/EnableBar.h"
#include "eartraining/IntoControls.h"
#include "services/ExerciseNotes.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"

#include <QAction>
#include <QPushButton>

namespace {

// The exercise note player's code that releases the note it sounded last.
constexpr int ReleaseLastNote = -1;

} // namespace

// Wires the chord frame's controls and its menu item to the window's handlers; each of the
// ChordTypeCount type labels and enable labels gets a lambda that captures its own index by value,
// so a click on label n reaches TipoAcc_Click(n) or EsclTa_Click(n). It dereferences every control
// in `chords`, so it can only run once they exist.
void frmInto::connectChordControls()
{
    const ChordControls& c = chords;
    connect(mnuRicTa, &QAction::triggered, this, &frmInto::mnuRicTa_Click);
    connect(c.ComdRacStart, &QPushButton::clicked, this, &frmInto::ComdRacStart_Click);
    connect(c.cmdRes, &QPushButton::clicked, this, &frmInto::cmdRes_Click);
    connect(c.lblRipta, &ClickLabel::clicked, this, &frmInto::lblRipta_Click);
    connect(c.lblVt, &ClickLabel::clicked, this, &frmInto::lblVt_Click);
    connect(c.lblModoVt, &ClickLabel::clicked, this, &frmInto::lblModoVt_Click);
    for (int type = 0; type < ChordTypeCount; ++type) {
        connect(c.TipoAcc[type], &ClickLabel::clicked, this, [this, type] { TipoAcc_Click(type); });
        connect(c.EsclTa[type], &ClickLabel::clicked, this, [this, type] { EsclTa_Click(type); });
    }
}

void frmInto::mnuRicTa_Click()
{
    // Range marks lit by another exercise would otherwise stay on over the chord frame.
    clearRangeMarks();
    HelpContextID = 7;
    chord.forgetSpan();
    hideExerciseFrames();
    chords.frmRacc->show();
    // Start and reset stay hidden on entry; the exercise brings them back later through
    // showChordStartButton and showChordResetButton.
    chords.ComdRacStart->hide();
    chords.cmdRes->hide();
    cmdEsci->show();
    selectExercise(&WindowState::ChordExerciseSelected);
    // Scores left over from the previous exercise are zeroed with their labels.
    resetScores();
    // The other exercises fall quiet; a chord still sounding from before keeps sounding.
    PlayExerciseNote(ctx, ReleaseLastNote);
    pitch.clearRange();
    intervalExercise.leave();
    // Sets stepShown as well as the caption, so shownStep reports FirstKey from here on.
    showStep(StepPrompt::FirstKey);
}

void frmInto::ComdRacStart_Click()
{
    chord.ComdRacStart_Click();
}

void frmInto::cmdRes_Click()
{
    chord.cmdRes_Click();
}

void frmInto::lblRipta_Click()
{
    chord.lblRipta_Click();
}

void frmInto::TipoAcc_Click(int Index)
{
    chord.TipoAcc_Click(Index);
}

void frmInto::EsclTa_Click(int Index)
{
    chord.EsclTa_Click(Index);
}

void frmInto::lblVt_Click()
{
    chord.lblVt_Click();
}

void frmInto::lblModoVt_Click()
{
    // Routes to the same chord handler as lblVt_Click, so the two labels act alike.
    chord.lblVt_Click();
}

// --- what the chord-type exercise shows ----------------------------------------------------

void frmInto::showChordStartButton(bool shown)
{
    chords.ComdRacStart->setVisible(shown);
}

bool frmInto::chordRunning() const
{
    // The button's caption is the running flag: true only while it reads exactly "Stop", which
    // showStartStop writes when running. Changing that caption there would change this result.
    return chords.ComdRacStart->text() == QLatin1String("Stop");
}

void frmInto::showChordRunning(bool running)
{
    showStartStop(chords.ComdRacStart, running);
}

void frmInto::showChordResetButton(bool shown)
{
    chords.cmdRes->setVisible(shown);
}

void frmInto::showChordTypeEnabled(int type, bool enabled)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    // The tooltip follows the same flag as the bar, so an excluded type always shows the excluded
    // tip.
    ShowEnableBar(chords.EsclTa[type], enabled, enabled ? texts.ChordTypeEnabledTip : texts.ChordTypeExcludedTip);
}

void frmInto::showChordTypeAsked(int type, bool asked)
{
    // Types being asked turn white; the others go back to the AnswerLabel colour.
    SetBackColour(chords.TipoAcc[type], asked ? QColor(Qt::white) : into_colours::AnswerLabel);
}

void frmInto::showChordKeysShown(bool shown)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    chords.lblVt->setText(shown ? texts.ChordKeysShownCaption : texts.ChordKeysHiddenCaption);
    chords.lblVt->setToolTip(shown ? texts.ChordKeysShownTip : texts.ChordKeysHiddenTip);
}
