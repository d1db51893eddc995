#include "composer/frmComposer.h"

#include "composer/model/RangePaste.h"
#include "composer/model/Transposition.h"
#include "composer/model/WholeNumber.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/Dialogs.h"
#include "ui/ClickLabel.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int MostSemitones = 12;

} // namespace

void frmComposer::lblIDs_Click(int Index)
{
    if (score.voices[Soprano].isEmpty())
        return;
    if (Index == 0 && Semitoni > -MostSemitones)
        --Semitoni;
    else if (Index == 1 && Semitoni < MostSemitones)
        ++Semitoni;
    lblSemitoni->setText(QString::number(Semitoni));
}

void frmComposer::lblSemitoni_Click()
{
    if (!isPlaying() && Semitoni != 0)
        TransposeVoices();
}

void frmComposer::TransposeVoices()
{
    // The notes are moved in the voices' own lists, so what moves is always the melody on
    // screen, whatever an earlier load or edit left elsewhere.
    if (::TransposeVoices(score, Semitoni)) {
        for (int v = 0; v < VoiceCount; ++v) {
            const Voice& voice = score.voices[v];
            if (voice.isEmpty())
                continue;
            // After a transposition the line names every element of the voice.
            showNameLine(VoiceIndex(v), voice.NoteCount() - 1);
            markModified();
        }
    } else {
        const MessageTexts& texts = ctx.state.language.Texts;
        ctx.dialogs.message(texts.MsgTransposeRange1 + QStringLiteral("\r\n") + texts.MsgTransposeRange2);
    }
    Semitoni = 0;
    lblSemitoni->setText(QStringLiteral("0"));
    cmdPlay->setFocus();
}

void frmComposer::cmdPaste_Click()
{
    if (score.active().isEmpty()) {
        SplitVoiceStrings();
        ShowVoiceNoteNames();
        return;
    }
    if (lblIncolla->isHidden()) {
        lblIncolla->show();
        return;
    }
    lblIncolla->hide();
    markModified();
    // The boxes show the range 1-based; a box that holds no number gives no range to copy.
    const VoiceIndex v = score.VoceAtt;
    const std::optional<int> start = ReadWholeNumber(lblNini[v]->text().trimmed());
    const std::optional<int> end = ReadWholeNumber(lblNfine[v]->text().trimmed());
    if (start && end)
        PasteRange(score.active(), *start - 1, *end - 1);
    SplitVoiceStrings();
    ShowVoiceNoteNames();
}

void frmComposer::lblIncolla_Click()
{
    lblIncolla->hide();
}
