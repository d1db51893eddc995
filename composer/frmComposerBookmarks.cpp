#include "composer/frmComposer.h"

#include "composer/model/Bookmarks.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/Dialogs.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>

// The bookmark list holds its items as their texts, "3 ÷ 8 ÷ tema"; a melody file carries the
// same texts. Item 0 stands for the whole melody and exists while a user bookmark does.

int frmComposer::selectedBookmark() const
{
    const QList<QListWidgetItem*> selected = lstBookMark->selectedItems();
    return selected.isEmpty() ? -1 : lstBookMark->row(selected.first());
}

void frmComposer::ResetWholeBookmark()
{
    if (lstBookMark->count() == 0)
        return;
    lstBookMark->item(0)->setText(
        WholePieceItem(score.voices[Soprano].NoteCount(), ctx.state.language.Texts.WholePieceBookmarkName));
}

void frmComposer::ClearBookmarks()
{
    lstBookMark->clear();
}

void frmComposer::RenumberBookmarksAfterInsert(int k)
{
    QStringList items;
    for (int row = 0; row < lstBookMark->count(); ++row)
        items.append(lstBookMark->item(row)->text());
    // The soprano already holds the new element.
    const QStringList renumbered = RenumberAfterInsert(items, k, score.voices[Soprano].NoteCount() - 1);
    for (int row = 0; row < lstBookMark->count(); ++row)
        lstBookMark->item(row)->setText(renumbered[row]);
}

void frmComposer::cmdAddBm_Click()
{
    AddBookmark();
}

void frmComposer::AddBookmark()
{
    // An empty soprano has no range to store.
    const Voice& soprano = score.voices[Soprano];
    if (soprano.isEmpty() || soprano.NoteStart < 0 || soprano.NoteEnd >= soprano.NoteCount())
        return;
    const MessageTexts& texts = ctx.state.language.Texts;
    markModified();
    frBookMark->show();
    const CheckedName name = CheckNewBookmarkName(ctx.dialogs.input(texts.BookmarkNamePrompt));
    if (name.check == NameCheck::Refused) {
        ctx.dialogs.message(texts.MsgBadBookmarkName);
        return;
    }
    if (name.check == NameCheck::Empty)
        return;
    if (lstBookMark->count() == 0)
        lstBookMark->addItem(WholePieceItem(soprano.NoteCount(), texts.WholePieceBookmarkName));
    lstBookMark->addItem(BookmarkItem(soprano.NoteStart + 1, soprano.NoteEnd + 1, name.name));
}

void frmComposer::cmdPlayBm_Click()
{
    lstBookMark_DblClick();
}

void frmComposer::lstBookMark_DblClick()
{
    const int row = selectedBookmark();
    if (isPlaying() || row < 0)
        return;
    // A damaged item, or one that lies wholly beyond a soprano shortened since it was stored,
    // plays nothing and leaves the range alone; one that reaches past the end plays up to it.
    Voice& soprano = score.voices[Soprano];
    const std::optional<Bookmark> bookmark = ParseBookmark(lstBookMark->item(row)->text());
    const std::optional<ElementRange> range = bookmark ? BookmarkRange(*bookmark, soprano.NoteCount()) : std::nullopt;
    if (!range)
        return;
    soprano.NoteStart = range->start;
    soprano.NoteEnd = range->end;
    StepMode = false;
    lblNini[Soprano]->setText(QString::number(range->start + 1));
    lblNfine[Soprano]->setText(QString::number(range->end + 1));
    VoceAttiva_Click(0);
    ShowVoiceNoteNames();
    cmdPlay_Click();
}

void frmComposer::cmdDelBm_Click()
{
    const int row = selectedBookmark();
    if (row < 1 || isPlaying())
        return;
    const QString item = lstBookMark->item(row)->text();
    if (item.isEmpty())
        return;
    if (!ctx.dialogs.askYesNo(ctx.state.language.Texts.DeleteBookmarkQuestion + item + QStringLiteral(" ?")))
        return;
    delete lstBookMark->takeItem(row);
    if (lstBookMark->count() == 1)
        ClearBookmarks();
    markModified();
}

void frmComposer::cmdModBm_Click()
{
    const int row = selectedBookmark();
    if (lstBookMark->count() < 2 || row < 1)
        return;
    // A damaged item has no name to keep: it is left as it is.
    const std::optional<Bookmark> bookmark = ParseBookmark(lstBookMark->item(row)->text());
    if (!bookmark)
        return;
    const Voice& soprano = score.voices[Soprano];
    lstBookMark->item(row)->setText(BookmarkItem(soprano.NoteStart + 1, soprano.NoteEnd + 1, bookmark->name));
    markModified();
}

void frmComposer::cmdMbUd_Click(int Index)
{
    const int last = lstBookMark->count() - 1;
    if (last < 2)
        return;
    markModified();
    const int row = selectedBookmark();
    // Item 0 never moves, and nothing moves onto its place.
    const bool movable = Index == 0 ? row >= 2 : Index == 1 && row >= 1 && row < last;
    if (!movable)
        return;
    const int to = Index == 0 ? row - 1 : row + 1;
    lstBookMark->insertItem(to, lstBookMark->takeItem(row));
    lstBookMark->setCurrentRow(to);
}

void frmComposer::cmdRenameBm_Click()
{
    const int row = selectedBookmark();
    if (lstBookMark->count() < 2 || row < 0)
        return;
    const QString item = lstBookMark->item(row)->text();
    // A damaged item has no numbers to keep: it is left as it is.
    const std::optional<Bookmark> bookmark = ParseBookmark(item);
    if (!bookmark)
        return;
    const MessageTexts& texts = ctx.state.language.Texts;
    // Besides the characters a name has always been refused, the separator and what a melody
    // file cannot carry are refused too: they would split the item or come back changed.
    const CheckedName name =
        CheckRenamedBookmarkName(ctx.dialogs.input(texts.RenamePrompt, texts.RenameBookmarkTitle, bookmark->name));
    if (name.check == NameCheck::Empty)
        return;
    if (name.check == NameCheck::Refused) {
        ctx.dialogs.message(texts.MsgBadNewName);
        return;
    }
    lstBookMark->item(row)->setText(*RenamedItem(item, name.name));
    markModified();
}

void frmComposer::cmdHideBm_Click()
{
    frBookMark->hide();
}
