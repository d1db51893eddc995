/*
 * Chooses the active voice and sets each voice's instrument. sendInstrument keeps Strum, the MIDI
 * output and the lblInstr labels in agreement. VoceAttiva_Click also ends step mode and recolours
 * the voice buttons, and SceltaStrum marks the melody modified only for a real change. The menu
 * and picture handlers all lead to mnuSs_Click, mnuPiano_Click or mnuOrgano_Click.
 */
#include "composer/frmComposer.h"

#include "composer/ComposerControls.h"
#include "composer/model/WholeNumber.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "dialogs/frmStrum.h"
#include "music/NoteNames.h"
#include "services/MidiOut.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace composer_controls;

namespace {

constexpr int PianoProgram = 0;
constexpr int OrganProgram = 16;

} // namespace

void frmComposer::VoceAttiva_Click(int Index)
{
    // An index outside the voices changes nothing, not even step mode.
    if (Index < 0 || Index >= VoiceCount)
        return;
    StepMode = false;
    score.VoceAtt = VoiceIndex(Index);
    // Only the soprano takes bookmarks.
    cmdAddBm->setEnabled(Index == Soprano);
    for (int v = 0; v < VoiceCount; ++v)
        SetBackColour(VoceAttiva[v], v == Index ? ActiveVoiceColour : OtherVoiceColour);
    if (score.active().isEmpty())
        return;
    // lblNt copies the end box's number; a box holding no number leaves lblNt as it was.
    if (const std::optional<int> end = ReadWholeNumber(lblNfine[Index]->text()))
        lblNt->setText(QString::number(*end));
}

void frmComposer::SceltaStrum(int program)
{
    const int voice = score.VoceAtt;
    // Choosing again what the voice has, or choosing while a melody loads or before there is
    // one, is no change of the melody.
    if (Strum[voice] != program && !score.voices[Soprano].isEmpty() && !LoadingMelody)
        markModified();
    // The program is sent even when it is unchanged.
    sendInstrument(voice, program);
}

void frmComposer::sendInstrument(int voice, int program)
{
    // Strum is set before the send and the label, so all three agree when this returns.
    Strum[voice] = program;
    ctx.midi.ProgramChange(program, voice);
    // For example, program 0 shows as "0-" followed by its instrument name.
    lblInstr[voice]->setText(QStringLiteral("%1-%2").arg(program).arg(GetInstrumentName(program)));
}

void frmComposer::sendInstrumentToAll(int program)
{
    for (int voice = 0; voice < VoiceCount; ++voice)
        sendInstrument(voice, program);
}

void frmComposer::mnuSs_Click()
{
    if (isPlaying())
        return;
    frmStrum dialog(ctx, this);
    // chooser points at the dialog only while exec runs, and it is reset before the local dialog
    // is destroyed.
    chooser = &dialog;
    dialog.exec();
    chooser = nullptr;
}

void frmComposer::mnuPiano_Click()
{
    sendInstrumentToAll(PianoProgram);
    cmdPlay->setFocus();
}

void frmComposer::mnuOrgano_Click()
{
    sendInstrumentToAll(OrganProgram);
    cmdPlay->setFocus();
}

void frmComposer::mnuSsCont_Click()
{
    mnuSs_Click();
}

void frmComposer::pictCi_Click()
{
    mnuSs_Click();
}

void frmComposer::mnuPianoCont_Click()
{
    mnuPiano_Click();
}

void frmComposer::mnuOrganoCont_Click()
{
    mnuOrgano_Click();
}
