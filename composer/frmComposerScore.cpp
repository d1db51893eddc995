#include "composer/frmComposer.h"

#include "composer/model/ItemList.h"
#include "composer/model/WholeNumber.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/NoteNames.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

QString frmComposer::UpdateString(const QString& Str, int Pos, const QString& Nv) const
{
    return ::UpdateString(Str, Pos, Nv);
}

void frmComposer::markModified()
{
    lblModificato->show();
}

void frmComposer::SplitVoiceStrings()
{
    Voice& voice = score.active();
    ::SplitVoiceStrings(voice);
    const int v = score.VoceAtt;
    if (voice.isEmpty()) {
        lblNini[v]->clear();
        lblNfine[v]->clear();
        if (v == Soprano)
            ClearBookmarks();
        return;
    }
    const QString count = QString::number(voice.NoteCount());
    lblNfine[v]->setText(count);
    const QString start = QString::number(voice.NoteStart + 1);
    if (v == Soprano) {
        lblNt->setText(count);
        lblNini[v]->setText(start);
        if (lstBookMark->count() > 0)
            ResetWholeBookmark();
        return;
    }
    // A lower voice keeps the start the user typed, unless deletions have left it past the
    // voice's end: then it comes back to the last element, as the range itself did.
    const std::optional<int> typed = ReadWholeNumber(lblNini[v]->text());
    if (lblNini[v]->text().isEmpty() || (typed && *typed > voice.NoteCount()))
        lblNini[v]->setText(start);
}

void frmComposer::ShowVoiceNoteNames()
{
    const Voice& voice = score.active();
    // The names run to the end of the play range as the end box shows it.
    const std::optional<int> end = ReadWholeNumber(lblNfine[score.VoceAtt]->text());
    showNameLine(score.VoceAtt, end ? *end - 1 : voice.NoteEnd);
}

void frmComposer::showNameLine(VoiceIndex v, int last)
{
    const bool letters = ctx.state.language.EnglishNoteNames;
    const auto name = [letters](int note) { return GetNoteName(note, letters); };
    LblNoteString[v]->setText(NameLine(score.voices[v], last, name));
}

void frmComposer::ClearScore()
{
    ::ClearScore(score);
    for (int v = 0; v < VoiceCount; ++v) {
        LblNoteString[v]->clear();
        lblNini[v]->clear();
        lblNfine[v]->clear();
    }
    lblNt->clear();
    lblNe->clear();
    lblPnn->clear();
}

void frmComposer::cmdReset_Click()
{
    if (isPlaying())
        cmdPlay_Click();
    ReleaseAllKeys();
    VoceAttiva_Click(0);
    lblModificato->hide();
    for (QPushButton* button : {cmdInsNota, cmdInsPausa, cmdCanc})
        button->setEnabled(true);
    Play = false;
    Nf.clear();
    lblNome->clear();
    cmdInsNota->setFocus();
    ClearScore();
    ClearBookmarks();
    StepMode = false;
    frmModifica->hide();
    SilenceAllNotes();
}

void frmComposer::cmdCanc_Click()
{
    cmdInsNota->setFocus();
    if (score.active().isEmpty())
        return;
    // Deleting the only element changes the melody as much as deleting any other.
    markModified();
    DeleteLastElement(score);
    SplitVoiceStrings();
    ShowVoiceNoteNames();
}
