#include "composer/frmComposer.h"

#include "composer/model/Bookmarks.h"
#include "composer/model/ItemList.h"
#include "composer/model/StepEditing.h"
#include "composer/model/WholeNumber.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/NoteNames.h"
#include "ui/ClickLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString NoDurationName = QStringLiteral("na");
const QString RestLetter = QStringLiteral("p");

} // namespace

void frmComposer::connectStepEditing()
{
    for (int i = 0; i < 2; ++i)
        connect(lblStep[i], &ClickLabel::clicked, this, [this, i] { lblStep_Click(i); });
    connect(cmbDurata, &QComboBox::activated, this, &frmComposer::cmbDurata_Click);
    connect(cmdModifica, &QPushButton::clicked, this, [this] { cmdModifica_Click(0); });
    connect(cmdCancNota, &QPushButton::clicked, this, &frmComposer::cmdCancNota_Click);
    connect(cmdInsertNote, &QPushButton::clicked, this, &frmComposer::cmdInsertNote_Click);
    connect(cmdNpp, &QPushButton::clicked, this, &frmComposer::cmdNpp_Click);
}

// The metronome goes off in its own look, so the label never reads "Off" in the "On" colours.
void frmComposer::switchMetronomeOff()
{
    MetroOn = false;
    frMetro->hide();
    lblTs->setText(QStringLiteral("Off"));
    showMetronomeSwitch(false);
}

void frmComposer::lblStep_Click(int Index)
{
    if (isPlaying())
        return;
    // A range box being typed into is read first: it may choose its own voice, and the walk
    // must use the range the user sees.
    validateFocusedRangeBox();
    switchMetronomeOff();
    Voice& voice = score.active();
    if (voice.isEmpty())
        return;
    lblNt->setText(RangeBoxText(voice, RangeEnd::End));
    std::optional<int> from;
    if (StepMode)
        from = StepIndex;
    StepMode = true;
    if (score.VoceAtt == Soprano)
        cmdCanc->setEnabled(false);
    frmModifica->show();
    cmbPer->setCurrentText(QStringLiteral("1"));
    // The walk stays within the voice, so it never reaches an element the voice lacks.
    StepIndex = StepPosition(voice, from, Index == 0 ? -1 : 1);
    showStepElement();
    chekLoop->setChecked(false);
    lblNe->setText(QString::number(StepIndex + 1));
    PlayMelody(StepIndex, StepIndex, true);
}

// A note item that is no number (a damaged file) has no name and cannot be written back.
void frmComposer::showStepElement()
{
    const Voice& voice = score.active();
    CurrentNote = ReadWholeNumber(ItemAt(voice.NoteString, StepIndex)).value_or(-1);
    const QString name = GetNoteName(CurrentNote, ctx.state.language.EnglishNoteNames);
    lblActNote->setText(name);
    lblActualNote->setText(name);
    cmbAttributi->setCurrentText(ItemAt(voice.NoteAtValString, StepIndex).toString());
    cmbDurata->setCurrentText(GetDurationName(voice, StepIndex));
    cmbDurata_Click();
}

void frmComposer::cmbDurata_Click()
{
    cmdModifica->setEnabled(cmbDurata->currentText() != NoDurationName);
}

// Once another voice is chosen the frame stays open while step mode has ended: the edit
// buttons then act only on an element of the active voice in step mode.
bool frmComposer::canEditStep() const
{
    return StepMode && IsStepPosition(score.active(), StepIndex);
}

void frmComposer::cmdModifica_Click(int)
{
    markModified();
    if (lblActNote->text().isEmpty())
        return;
    ModifyOutcome outcome;
    if (canEditStep()) {
        const bool triplet = entry.AttributeIndex == AttributeTriplet;
        const EditedElement element{CurrentNote,
            ModifiedLength(GetEditDuration(cmbDurata->currentText(), cmbPer->currentText().toInt()), triplet),
            cmbAttributi->currentText()};
        outcome = ModifyElement(score.active(), StepIndex, element);
        if (outcome.lengthChanged && triplet) {
            // The triplet is used up by the element it made: a new one counts from its start.
            ClearAttributeButtons();
            entry.ContaTerz = 0;
        }
        if (IsWritable(element))
            lblActualNote->setText(GetNoteName(element.letter == RestLetter ? RestNote : CurrentNote,
                ctx.state.language.EnglishNoteNames));
    }
    lblAt->hide();
    if (!outcome.changed)
        return;
    SplitVoiceStrings();
    ShowVoiceNoteNames();
    PlayMelody(StepIndex, StepIndex, true);
}

void frmComposer::cmdCancNota_Click()
{
    markModified();
    if (!canEditStep())
        return;
    Voice& voice = score.active();
    StepIndex = *DeleteStepElement(voice, StepIndex);
    SplitVoiceStrings();
    ShowVoiceNoteNames();
    if (score.VoceAtt == Soprano)
        ClearBookmarks();
    if (voice.isEmpty()) {
        lblNe->clear();
        lblNt->clear();
        return;
    }
    lblNt->setText(QString::number(voice.NoteCount()));
    // The frame and the current note show the element now stepped on, so a following "M"
    // changes that element with its own values.
    showStepElement();
    lblNe->setText(QString::number(StepIndex + 1));
}

void frmComposer::cmdInsertNote_Click()
{
    markModified();
    const QString letter = cmbAttributi->currentText();
    if (canEditStep()) {
        const EditedElement element{CurrentNote,
            InsertedLength(GetEditDuration(cmbDurata->currentText(), cmbPer->currentText().toInt()),
                entry.BaseDuration, entry.AttributeIndex == AttributeTriplet),
            letter};
        if (InsertStepElement(score.active(), StepIndex, element)) {
            // Bookmarks past the new element move up one, so each keeps its music.
            if (score.VoceAtt == Soprano)
                RenumberBookmarksAfterInsert(StepIndex + 1);
            ++StepIndex;
            SplitVoiceStrings();
            ShowVoiceNoteNames();
            lblNe->setText(QString::number(StepIndex + 1));
            PlayMelody(StepIndex, StepIndex, true);
            lblNt->setText(QString::number(score.active().NoteCount()));
        }
    }
    lblActualNote->setText(
        GetNoteName(letter == RestLetter ? RestNote : CurrentNote, ctx.state.language.EnglishNoteNames));
}

void frmComposer::cmdNpp_Click()
{
    frmModifica->hide();
    StepMode = false;
    cmdCanc->setEnabled(true);
}
