/*
 * Starts and stops the melody's playback and lets the playback object see and drive the window.
 * cmdPlay_Click and mnuPlayRitardo_Click hand the soprano's range to playback.PlayMelody along
 * with a settings snapshot. The playback then calls back into the show... methods to flip the
 * Play/Stop button, lock the entry controls, move the progress marker and light keys. It also
 * reads the volume bars, the metronome, the loop box and the second marks through the query
 * methods below.
 */
#include "composer/frmComposer.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "dialogs/frmStrum.h"
#include "music/NoteNames.h"
#include "ui/BackColour.h"
#include "ui/DesignCanvas.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {

const QString PlayCaption = QStringLiteral("Play");
const QString StopCaption = QStringLiteral("Stop");

} // namespace

void frmComposer::wirePlayback()
{
    connect(chekLoop, &QCheckBox::clicked, this, &frmComposer::chekLoop_Click);
}

void frmComposer::cmdPlay_Click()
{
    // A playback that runs can always be stopped, whatever has become of the soprano.
    const Voice& soprano = score.voices[Soprano];
    // With an empty soprano, the click only goes on when playback.Play() reports a running
    // playback, so it can still be stopped.
    if (soprano.isEmpty() && !playback.Play())
        return;
    StepMode = false;
    frmModifica->hide();
    PlayMelody(soprano.NoteStart, soprano.NoteEnd, false);
}

void frmComposer::PlayMelody(int first, int last, bool oneElement)
{
    playback.PlayMelody(first, last, oneElement, playbackSettings());
}

PlaybackSettings frmComposer::playbackSettings() const
{
    PlaybackSettings settings;
    settings.Tempo = Tempo;
    // The tempo and metronome are captured once, when the playback starts.
    settings.metronome = ComposerMetronome{LastBeatIndex, BarAccents, BeatUnit, StartBeatIndex};
    settings.StepMode = StepMode;
    return settings;
}

void frmComposer::mnuPlayRitardo_Click()
{
    if (score.voices[Soprano].isEmpty())
        return;
    // The keys stay locked up to the playback, the pump after the last mark included.
    countingDown = true;
    const bool play = CountDownToPlay(*this, ctx.clock);
    countingDown = false;
    if (play)
        cmdPlay_Click();
}

void frmComposer::chekLoop_Click()
{
    cmdPlay->setFocus();
}

void frmComposer::SilenceCurrentNotes()
{
    playback.SilenceCurrentNotes();
}

void frmComposer::lockForPlayback(bool locked)
{
    for (QPushButton* button : {cmdAddBm, cmdPaste, cmdInsPausa, cmdInsNota})
        button->setEnabled(!locked);
    file->menuAction()->setEnabled(!locked);
    for (int v = 0; v < VoiceCount; ++v) {
        lblNini[v]->setReadOnly(locked);
        lblNfine[v]->setReadOnly(locked);
    }
}

// --- the window as its playback sees it ---------------------------------------------------

void frmComposer::showPlaybackStarting()
{
    // Play is set before anything else, because cmdSimbNote_Click and the other entry handlers
    // test it.
    Play = true;
    cmdPlay->setText(StopCaption);
    SetBackColour(cmdPlay, BackColour(cmdInsNota));
    cmdCanc->setEnabled(false);
    lockForPlayback(true);
    if (StepMode)
        return;
    // The count shown is the active voice's; a lower voice that is empty hands over to the
    // soprano.
    if (score.VoceAtt != Soprano && score.active().isEmpty())
        VoceAttiva_Click(Soprano);
    lblNt->setText(QString::number(score.active().NoteCount()));
}

void frmComposer::showStopRequested()
{
    Play = false;
    cmdPlay->setText(PlayCaption);
    SetBackColour(cmdPlay, BackColour(lblNe));
}

void frmComposer::showPlaybackEnded(bool stepMode)
{
    cmdPlay->setText(PlayCaption);
    Play = false;
    const bool chooserOpen = ctx.state.windows.InstrumentChooserOpen;
    // When the instrument chooser is open, it is told the playback ended and keeps the focus.
    if (chooserOpen && chooser)
        chooser->ShowPlaybackEnded();
    SetBackColour(cmdPlay, BackColour(lblNe));
    LoadingMelody = false;
    if (!chooserOpen)
        cmdPlay->setFocus();
    lockForPlayback(false);
    // The bookmark button comes back only when the soprano is the active voice.
    cmdAddBm->setEnabled(score.VoceAtt == Soprano);
    cmdCanc->setEnabled(!stepMode);
    // In step mode the element and note labels keep showing where the step stopped.
    if (!stepMode) {
        lblNe->clear();
        lblPnn->clear();
    }
    // Tick 0 of 1 puts the marker back at the track's left edge.
    showProgress(0, 1);
}

void frmComposer::showProgress(std::int64_t tick, std::int64_t runLength)
{
    const QRectF track = canvas->designRect(lblRigaCur);
    QRectF marker = canvas->designRect(Cursore);
    // The marker is placed proportionally along the track. With a left of 100, a width of 400 and
    // tick 30 of 120, it moves to 100 + 100 = 200.
    marker.moveLeft(track.left() + std::nearbyint(track.width() * double(tick) / double(runLength)));
    canvas->setDesignRect(Cursore, marker);
}

// The name is painted while the tick waits for the next, so the tick's notes go out on
// time rather than after a repaint of the window.
void frmComposer::showCurrentElement(int number, int note)
{
    lblNe->setText(QString::number(number));
    lblPnn->setText(GetNoteName(note, ctx.state.language.EnglishNoteNames));
}

void frmComposer::lightKey(int key, bool on)
{
    SetKeyHighlight(key, on ? 1 : 0);
}

bool frmComposer::clickCounterShown() const
{
    return !lblDebug->isHidden();
}

void frmComposer::showClickCount(int clicks)
{
    lblDebug->setText(QString::number(clicks));
}

int frmComposer::voiceBar(VoiceIndex voice) const
{
    return Vol[voice]->value();
}

bool frmComposer::metronomeOn() const
{
    return MetroOn;
}

int frmComposer::clickAttenuation() const
{
    return VolumeMetro->value();
}

bool frmComposer::loopChecked() const
{
    return chekLoop->isChecked();
}

void frmComposer::showSecondMark(int second)
{
    Secondo[size_t(second)]->show();
}

void frmComposer::hideSecondMarks()
{
    for (QFrame* mark : Secondo)
        mark->hide();
}

// The window counts as closed once the shared state's ComposerOpen flag is cleared.
bool frmComposer::windowClosed() const
{
    return !ctx.state.windows.ComposerOpen;
}
