#include "composer/frmComposer.h"

#include "composer/model/Multiplier.h"
#include "composer/model/TypedNumber.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/NoteNames.h"
#include "music/NoteValues.h"
#include "platform/Clock.h"
#include "services/MidiOut.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/DesignCanvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int AuditionChannel = 1;
constexpr int TickChannel = 10;
constexpr int TickKey = 81;
constexpr int TickVelocity = 60;
const QColor SelectedColour(10, 254, 10);

} // namespace

// --- load -------------------------------------------------------------------------------

void frmComposer::loadEntryState()
{
    CursorStep = 19;
    CursorNote = 60;
    CurrentNote = 60;
    placeCursorOnStep(CursorStep);
    lblActNote->setText(GetNoteName(CurrentNote, ctx.state.language.EnglishNoteNames));

    NoteValueIndex = 2;
    SelectedButtonColor = SelectedColour;
    NormalButtonColor = BackColour(cmdSimbNote[0]);
    SetBackColour(cmdSimbNote[NoteValueIndex], SelectedButtonColor);

    entry = EntryState();
    AttributeLetter = QStringLiteral("n");
    RitmVal = 1;
    Tempo = 60;
    LastKeyIndex = 70;
    Velocita->setText(QString::number(Slider1->value()));
}

// The cursor's top lies step × half its height below its own height's depth, so each
// natural note is one step and the sharp sign stands beside it on the same step.
void frmComposer::placeCursorOnStep(int step)
{
    for (QWidget* mark : {static_cast<QWidget*>(lblCursore), static_cast<QWidget*>(lblAccidente)}) {
        QRectF rect = canvas->designRect(mark);
        rect.moveTop(step * rect.height() / 2 + rect.height());
        canvas->setDesignRect(mark, rect);
    }
}

// --- note value and attribute -----------------------------------------------------------

void frmComposer::cmdSimbNote_Click(int Index)
{
    if (Play)
        return;
    cmdInsNota->setFocus();
    if (Index == NoteValueIndex || Index < 0 || Index >= int(NoteValueQuarters.size()))
        return;
    SetBackColour(cmdSimbNote[NoteValueIndex], NormalButtonColor);
    SetBackColour(cmdSimbNote[Index], SelectedButtonColor);
    NoteValueIndex = Index;
    entry.BaseDuration = NoteValueQuarters[size_t(Index)];
}

void frmComposer::paintAttributeButtons()
{
    for (int i = 0; i < int(cmdAttrNota.size()); ++i)
        SetBackColour(cmdAttrNota[i], i == entry.AttributeIndex ? SelectedButtonColor : NormalButtonColor);
}

void frmComposer::ClearAttributeButtons()
{
    entry.AttributeIndex = AttributeNone;
    paintAttributeButtons();
}

// The triplet accent label's background is its state: filled, the next triplet note is
// accented.
void frmComposer::cmdAttrNota_Click(int Index)
{
    if (Index < 0 || Index >= int(cmdAttrNota.size()))
        return;
    if (!Play)
        cmdInsNota->setFocus();
    if (Index == entry.AttributeIndex) {
        ClearAttributeButtons();
        if (Index == AttributeTriplet) {
            entry.ContaTerz = 0;
            lblAt->hide();
        }
        return;
    }
    // Another attribute chosen straight from the triplet leaves its count and its accent label
    // as they are: a triplet chosen again goes on from where it was.
    entry.AttributeIndex = Index;
    paintAttributeButtons();
    if (Index == AttributeTriplet) {
        lblAt->setAutoFillBackground(true);
        lblAt->show();
    }
}

void frmComposer::lblAt_Click()
{
    lblAt->setAutoFillBackground(!lblAt->autoFillBackground());
    lblAt->update();
}

// --- multiplier -------------------------------------------------------------------------

// "x" adds one to the whole number the box holds, without a bound of its own: past the
// largest multiplier the box's next validation starts it again from 1.
void frmComposer::Label4_Click()
{
    PausaPer->setText(QString::number(ReadBoxNumber(PausaPer->text()).value_or(0) + 1));
}

void frmComposer::Label4_DblClick()
{
    PausaPer->setText(QStringLiteral("1"));
    if (cmdInsNota->isEnabled())
        cmdInsNota->setFocus();
}

void frmComposer::PausaPer_KeyPress(int keyAscii)
{
    if (keyAscii != 13)
        return;
    cmdPlay->setFocus();
    PausaPer_Validate();
}

void frmComposer::PausaPer_LostFocus()
{
    PausaPer_Validate();
}

// A text that is no multiplier becomes "1"; any other stays as typed, a fraction included,
// and an insert reads it rounded ("2.5" inserts twice the note value).
void frmComposer::PausaPer_Validate()
{
    if (!ReadMultiplier(PausaPer->text()))
        PausaPer->setText(QStringLiteral("1"));
}

// --- tempo ------------------------------------------------------------------------------

void frmComposer::Slider1_Change()
{
    Slider1_Scroll();
    cmdPlay->setFocus();
    if (!score.voices[Soprano].isEmpty() && !LoadingMelody)
        markModified();
}

void frmComposer::Slider1_Scroll()
{
    Tempo = Slider1->value();
    Velocita->setText(QString::number(Tempo));
}

// --- inserting --------------------------------------------------------------------------

EntryState frmComposer::entryFromControls()
{
    PausaPer_Validate();
    EntryState state = entry;
    state.Multiplier = ReadMultiplier(PausaPer->text()).value_or(1);
    state.KeepAttribute = ckConsAtt->isChecked();
    state.TripletAccent = lblAt->autoFillBackground();
    return state;
}

void frmComposer::showEntryAfterInsert(const EntryResult& result)
{
    RitmVal = result.RitmVal;
    AttributeLetter = entry.AttributeIndex == AttributeNone ? QStringLiteral("n") : QString(result.letter);
    paintAttributeButtons();
    // A triplet ended by a note or a rest leaves no accent label behind.
    if (result.tripletEnded)
        lblAt->hide();
    SplitVoiceStrings();
    ShowVoiceNoteNames();
}

void frmComposer::cmdInsNota_Click()
{
    // A double click on a key has sounded the note already; the flag serves one insert, an
    // insert that enters nothing included.
    const bool alreadyHeard = SkipAudition;
    SkipAudition = false;
    if (CurrentNote < LowestNote || CurrentNote > HighestNote)
        return;
    markModified();
    EntryState state = entryFromControls();
    const Audition audition = AuditionOf(state, Tempo);
    const std::optional<EntryResult> result = InsertNote(score.active(), CurrentNote, state);
    entry = state;
    if (score.VoceAtt == Soprano)
        cmdPaste->setEnabled(true);
    showEntryAfterInsert(*result);
    // The triplet accent applies to one note.
    if (!lblAt->isHidden())
        lblAt->setAutoFillBackground(false);
    if (!alreadyHeard)
        playAudition(CurrentNote, audition);
}

void frmComposer::cmdInsPausa_Click()
{
    markModified();
    lblActNote->setText(GetNoteName(RestNote, ctx.state.language.EnglishNoteNames));
    EntryState state = entryFromControls();
    const EntryResult result = InsertRest(score.active(), state);
    entry = state;
    showEntryAfterInsert(result);
    if (!Play)
        cmdInsNota->setFocus();
    PlayTick();
}

// --- hearing ----------------------------------------------------------------------------

void frmComposer::AuditionNote(int note)
{
    playAudition(note, AuditionOf(entryFromControls(), Tempo));
}

// The window holds still while the note sounds; only painting goes on, so the lit key shows.
void frmComposer::playAudition(int note, const Audition& audition)
{
    SetKeyHighlight(note - LowestNote, 1);
    ctx.midi.NoteOn(AuditionChannel, note, audition.velocity);
    ctx.clock.sleepFor(audition.ms / 1000.0);
    ctx.midi.NoteOff(AuditionChannel, note);
    SetKeyHighlight(note - LowestNote, 0);
}

void frmComposer::PlayTick()
{
    ctx.midi.NoteOn(TickChannel, TickKey, TickVelocity);
    ctx.midi.NoteOff(TickChannel, TickKey);
}
