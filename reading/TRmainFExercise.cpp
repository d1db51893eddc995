// The grand staff's notes and the note-reading exercise of the main window.
#include "reading/TRmainF.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/NoteNames.h"
#include "notation/StaffPositions.h"
#include "platform/Clock.h"
#include "platform/WavePlayer.h"
#include "reading/GrandStaff.h"
#include "reading/NoteReadingRules.h"
#include "services/ExerciseNotes.h"
#include "services/ExerciseScore.h"
#include "services/RandomGenerator.h"
#include "ui/BackColour.h"
#include "ui/WindowLooks.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace {

// ExerciseMode holds one of these two strings; Start_Click and JudgeAnswer compare against them
// and SaveLastSettings stores the current one.
const QString Normal = QStringLiteral("normale");
const QString Automatic = QStringLiteral("automatico");

} // namespace

// --- notes on the staff -----------------------------------------------------------------

QWidget* TRmainF::noteControl(int k) const
{
    // Note controls are looked up by name, n followed by the position, so position 31 finds n31; a
    // position missing from StaffNotes gives nullptr.
    return FindStaffNote(k) ? findChild<QWidget*>(QStringLiteral("n%1").arg(k)) : nullptr;
}

void TRmainF::Nascondinote()
{
    // Leaves only cover-label controls visible and hides every other note control.
    for (const StaffNote& note : StaffNotes())
        noteControl(note.position)->setVisible(note.coverLabel);
}

void TRmainF::ShowNote(int k)
{
    const StaffNote* note = FindStaffNote(k);
    if (!note)
        return;
    // The inverse of Nascondinote for one position: a note control appears, a cover-label control
    // disappears.
    noteControl(k)->setVisible(!note->coverLabel);
}

void TRmainF::Mostranota()
{
    Nascondinote();
    const int k = DrawStaffPosition(Limiteinf, Limitesup, [this] { return ctx.random.next(); });
    if (k == 0)
        return;
    I = k;
    NoteNameFlag.fill(false);
    // Exactly one flag is set, at the answer number naming note I; JudgeAnswer and isNoteNamed
    // read it.
    NoteNameFlag[FindStaffNote(I)->answer] = true;
    ShowNote(I);
    SoundNote();
}

void TRmainF::SoundNote()
{
    const StaffNote* note = FindStaffNote(I);
    if (!note)
        return;
    const int code = note->playerCode;
    // The name is set every time, even while lblnn is hidden, so lblMn can reveal it at once.
    lblnn->setText(GetNoteName(code + 36, ctx.state.language.EnglishNoteNames));
    // NoteSoundOn, set by the Suono menus, chooses the instrument's note over a fixed sound file.
    if (NoteSoundOn)
        PlayExerciseNote(ctx, code);
    else
        ctx.wave.play(ctx.state.folders.SoundFolder + QStringLiteral("rok.wav"), WavePlayer::NoteSound);
}

void TRmainF::lblMn_Click()
{
    // The caption is the state: "?" means the name is hidden, and a click reveals it.
    const bool hidden = lblMn->text() == QLatin1String("?");
    lblMn->setText(hidden ? QString() : QStringLiteral("?"));
    lblnn->setVisible(hidden);
}

// --- the exercise -----------------------------------------------------------------------

void TRmainF::lockForExercise(bool locked)
{
    LockMenusForMetronome(locked);
    Esci->setEnabled(!locked);
    // The ruler and the exit item are withheld during a run, so the range cannot change
    // mid-exercise.
    Regolo->setVisible(!locked);
}

void TRmainF::setAnswerButtonsEnabled(bool enabled)
{
    for (int answer = 1; answer <= 7; ++answer)
        answerButtons[answer]->setEnabled(enabled);
}

void TRmainF::Start_Click()
{
    // The caption holds the running state: anything but Start means a run is on, and this click
    // stops it.
    if (Start->text() != QLatin1String("Start")) {
        lblnn->clear();
        StopExercise();
        return;
    }
    Start->setText(QStringLiteral("Stop"));
    SetBackColour(Start, RunningButtonColour());
    lockForExercise(true);
    for (QLineEdit* counter : {conta, er, PercEs})
        counter->setText(QStringLiteral("0"));
    // The score bar is reset to a full ratio of 1.0.
    ScaleBarHeight(PercMet, PercBg, 1.0, QStringLiteral("v"));
    Nascondinote();
    ExerciseRunning = true;
    frmRisultati->hide();
    CorrectCount = 0;
    WrongCount = 0;
    ShownCount = 0;
    // The start time is taken before the branch, so the time taken counts from here in both modes.
    ExerciseStartTime = ctx.clock.now();
    if (ExerciseMode == Automatic) {
        runAutomaticExercise();
    } else {
        setAnswerButtonsEnabled(true);
        Mostranota();
    }
}

void TRmainF::StopExercise()
{
    Start->setText(QStringLiteral("Start"));
    SetBackColour(Start, StoppedButtonColour());
    lockForExercise(false);
    RulerClick1 = 0;
    RulerClick2 = 0;
    PlayExerciseNote(ctx, -1);
    setAnswerButtonsEnabled(false);
    ExerciseRunning = false;
    Nascondinote();
    Start->setEnabled(true);
    // With no answers the results stay hidden, as Start_Click left them, and no end time is taken.
    if (CorrectCount + WrongCount == 0)
        return;
    const MessageTexts& texts = ctx.state.language.Texts;
    Lresatte->setText(texts.CorrectAnswersPrefix + QString::number(CorrectCount));
    Lrerrate->setText(texts.WrongAnswersPrefix + QString::number(WrongCount));
    ExerciseEndTime = ctx.clock.now();
    // Ridate and Lnmostrate keep the texts that JudgeAnswer, showCounts and showScore last set.
    Tempoimp->setText(texts.TimeTakenPrefix + TimeTakenText(ExerciseEndTime - ExerciseStartTime));
    frmRisultati->show();
    PlayExerciseNote(ctx, -1);
}

void TRmainF::JudgeAnswer(int answer)
{
    // Only normal mode takes answers here, and only answer numbers 1 to 7.
    if (ExerciseMode != Normal || answer < 1 || answer > 7)
        return;
    if (NoteNameFlag[answer]) {
        ++CorrectCount;
        conta->setText(QString::number(CorrectCount));
        Mostranota();
    } else {
        ctx.wave.play(ctx.state.folders.SoundFolder + QStringLiteral("rko.wav"), WavePlayer::AnswerSound);
        ++WrongCount;
        er->setText(QString::number(WrongCount));
    }
    const int answered = CorrectCount + WrongCount;
    Ridate->setText(ctx.state.language.Texts.AnswersGivenPrefix + QString::number(answered));
    showScore(CorrectCount, answered);
}

void TRmainF::showScore(int correct, int answered)
{
    // For example, 3 correct of 4 answered gives 0.75, which FormatPercent turns into text and
    // ScaleBarHeight into the bar's height.
    const double ratio = double(correct) / answered;
    PercentText = FormatPercent(ratio);
    Lnmostrate->setText(ctx.state.language.Texts.PercentCorrectPrefix + PercentText);
    PercEs->setText(PercentText);
    CorrectRatio = float(ratio);
    ScaleBarHeight(PercMet, PercBg, CorrectRatio, QStringLiteral("v"));
}

void TRmainF::pdo_Click() { JudgeAnswer(1); }
void TRmainF::pre_Click() { JudgeAnswer(2); }
void TRmainF::pmi_Click() { JudgeAnswer(3); }
void TRmainF::pfa_Click() { JudgeAnswer(4); }
void TRmainF::psol_Click() { JudgeAnswer(5); }
void TRmainF::pla_Click() { JudgeAnswer(6); }
void TRmainF::psi_Click() { JudgeAnswer(7); }

// --- mode -------------------------------------------------------------------------------

void TRmainF::mnuNormale_Click()
{
    ExerciseMode = Normal;
    if (!FirstActivationPending)
        Start->setFocus();
    mnuNormale->setChecked(true);
    mnuAutomatico->setChecked(false);
    for (QWidget* automaticOnly : std::initializer_list<QWidget*>{lblAuto1, lblAuto2, Slider1, Velocita, Shape5, Shape6})
        automaticOnly->hide();
}

void TRmainF::mnuAutomatico_Click()
{
    ExerciseMode = Automatic;
    if (!FirstActivationPending)
        Start->setFocus();
    mnuNormale->setChecked(false);
    mnuAutomatico->setChecked(true);
    Slider1->show();
    Velocita->show();
    // Answer buttons are disabled in automatic mode; mnuNormale_Click does not re-enable them, and
    // only Start_Click does so at the start of a normal run.
    setAnswerButtonsEnabled(false);
    for (QWidget* legend : std::initializer_list<QWidget*>{lblAuto1, lblAuto2, Shape5, Shape6})
        legend->show();
    Velocita->setText(ctx.state.language.Texts.SpeedPrefix + QString::number(Slider1->value()));
}
