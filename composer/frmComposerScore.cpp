/*
 * Keeps the form's name lines, range boxes and counters in step with the score after deletions,
 * clears and resets. The model work is done by free functions of the same names, and the widgets
 * are refreshed afterwards. SplitVoiceStrings must run before ShowVoiceNoteNames, because the name
 * line reads its end from the end box that SplitVoiceStrings has just rewritten through showRange.
 * The soprano gets extra bookkeeping: its element count in lblNt and its bookmarks.
 */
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
    // The leading :: calls the free function; without it the member would call itself.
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
    // The boxes show the range the voice holds: the typed start, kept within the voice.
    showRange(score.VoceAtt);
    if (score.VoceAtt != Soprano)
        return;
    // An emptied soprano has no elements left for bookmarks, so they are cleared and lblNt is left
    // as it was.
    if (voice.isEmpty()) {
        ClearBookmarks();
        return;
    }
    lblNt->setText(QString::number(voice.NoteCount()));
    if (lstBookMark->count() > 0)
        ResetWholeBookmark();
}

void frmComposer::ShowVoiceNoteNames()
{
    const Voice& voice = score.active();
    // The names run to the end of the play range as the end box shows it.
    const std::optional<int> end = ReadWholeNumber(lblNfine[score.VoceAtt]->text());
    // The box is 1-based and showNameLine takes a 0-based last index, so a box reading 12 names
    // elements 0 to 11. A box holding no number falls back to the voice's NoteEnd.
    showNameLine(score.VoceAtt, end ? *end - 1 : voice.NoteEnd);
}

void frmComposer::showNameLine(VoiceIndex v, int last)
{
    const bool letters = ctx.state.language.EnglishNoteNames;
    // The language flag is read once, so every name in one line uses the same naming.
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
    // cmdPlay_Click is called only when the caption reads "Stop", so a melody that is not playing
    // is not started.
    if (isPlaying())
        cmdPlay_Click();
    ReleaseAllKeys();
    // Voice 0 becomes active before the score is cleared.
    VoceAttiva_Click(0);
    lblModificato->hide();
    for (QPushButton* button : {cmdInsNota, cmdInsPausa, cmdCanc})
        button->setEnabled(true);
    Play = false;
    Nf.clear();
    lblNome->clear();
    forgetMelodyFile();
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
