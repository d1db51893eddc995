/*
 * Makes random edits to melodies read from fixtures, saves each result to a file in a temporary
 * folder, opens it again and expects the same voices, bookmarks and bytes. Editing holds the
 * loaded melody and a VoiceScore copy of its voices. edit() applies one of nine operations to a
 * randomly chosen voice or to the bookmark list. Edits that change the soprano go through
 * sopranoChanged, and saved() copies each score voice's three strings back into the melody. The
 * whole-piece names vary, with line ends and characters outside the code page, and every save must
 * still succeed and read back.
 */
#include "composer/files/MelodyFiles.h"
#include "composer/model/Bookmarks.h"
#include "composer/model/NoteEntry.h"
#include "composer/model/RangePaste.h"
#include "composer/model/StepEditing.h"
#include "composer/model/Transposition.h"

#include "support/MelodyFixtures.h"
#include "support/QStringPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// A melody under edit as the composer holds it: the score, and the bookmark list kept as the
// window keeps it (item 0 rebuilt from the soprano's count, the list emptied with the soprano
// and by a step delete in it).
class Editing {
public:
    // random is a reference, so every Editing draws from the test's single generator and a fixed
    // seed repeats the whole run.
    Editing(const Melody& loaded, QString wholePieceName, std::mt19937& random)
        : melody(loaded)
        , wholePieceName(std::move(wholePieceName))
        , random(random)
    {
        // Only the voices go to the score. Bookmarks, tempo, metronome and programs stay in melody
        // and reach saved() through it.
        for (int v = 0; v < VoiceCount; ++v)
            score.voices[v] = loaded.voices[v];
    }

    void edit()
    {
        switch (pick(9)) {
        case 0: insert(); break;
        case 1: deleteStep(); break;
        case 2: deleteLast(); break;
        case 3: modify(); break;
        case 4: paste(); break;
        // pick(25) - 12 gives a shift from -12 to 12, and the bookmark list is left as it is.
        case 5: TransposeVoices(score, pick(25) - 12); break;
        case 6: addBookmark(); break;
        case 7: renameBookmark(); break;
        default: moveBookmark(); break;
        }
    }

    // What a save writes.
    Melody saved() const
    {
        Melody written = melody;
        for (int v = 0; v < VoiceCount; ++v) {
            const Voice& voice = score.voices[v];
            // Only the three strings are carried over, and SplitVoiceStrings rebuilds the rest.
            // The NoteStart and NoteEnd that addBookmark sets on the score are therefore not
            // saved.
            written.voices[v] = Voice{voice.NoteString, voice.NoteRitString, voice.NoteAtValString};
            SplitVoiceStrings(written.voices[v]);
        }
        return written;
    }

private:
    // Gives 0 for an empty range, so an edit on an empty voice is passed index 0.
    int pick(int below) { return below <= 0 ? 0 : std::uniform_int_distribution<int>(0, below - 1)(random); }

    Voice& someVoice()
    {
        // Makes the chosen voice active; the edits then check VoceAtt to tell whether the soprano
        // changed.
        score.VoceAtt = static_cast<VoiceIndex>(pick(VoiceCount));
        return score.active();
    }

    EditedElement someElement()
    {
        static const QStringList letters = {"n", "s", "t", "a", "p"};
        static const QStringList names = {"4/4", "(4/4).", "2/4", "1/4", "(1/8).", "1/16", "1/64", "na"};
        const double length = GetEditDuration(names[pick(int(names.size()))], 1 + pick(12));
        // The note spans LowestNote to HighestNote inclusive. About one pick in three passes the
        // length through InsertedLength.
        return EditedElement{LowestNote + pick(HighestNote - LowestNote + 1),
            pick(3) == 0 ? InsertedLength(length, 1, true) : length, letters[pick(int(letters.size()))]};
    }

    // A name as a user might type it, or paste it from anywhere.
    QString typedName()
    {
        // Splitting on spaces leaves single characters, among them a semicolon, ÷, CR, LF and tab.
        // A quarter of the picks add a space instead.
        static const QStringList characters = QString::fromUtf8("a Z è ; ÷ \r \n \t , . - | 日 😀").split(u' ');
        QString name;
        for (int i = pick(16); i > 0; --i)
            name += pick(4) == 0 ? QStringLiteral(" ") : characters[pick(int(characters.size()))];
        return name;
    }

    // After a change of the soprano the window rebuilds item 0, or empties the list with it.
    void sopranoChanged()
    {
        // An empty list stays empty; otherwise item 0 is rewritten with the current soprano count.
        if (score.voices[Soprano].isEmpty())
            melody.bookmarks.clear();
        else if (!melody.bookmarks.isEmpty())
            melody.bookmarks[0] = WholePieceItem(score.voices[Soprano].NoteCount(), wholePieceName);
    }

    void insert()
    {
        Voice& voice = someVoice();
        const int count = voice.NoteCount();
        const int index = pick(count);
        if (!InsertStepElement(voice, index, someElement()) || score.VoceAtt != Soprano)
            return;
        // Renumbering uses the old count and the one-based position of the new element.
        // sopranoChanged then rebuilds item 0 from the new count, so this order matters.
        melody.bookmarks = RenumberAfterInsert(melody.bookmarks, index + 1, count);
        sopranoChanged();
    }

    void deleteStep()
    {
        Voice& voice = someVoice();
        if (!DeleteStepElement(voice, pick(voice.NoteCount())) || score.VoceAtt != Soprano)
            return;
        // With the list cleared first, sopranoChanged has no item 0 to rebuild.
        melody.bookmarks.clear();
        sopranoChanged();
    }

    void deleteLast()
    {
        // Only chooses the active voice, since DeleteLastElement is given the whole score.
        someVoice();
        if (DeleteLastElement(score) && score.VoceAtt == Soprano)
            sopranoChanged();
    }

    void modify()
    {
        Voice& voice = someVoice();
        if (ModifyElement(voice, pick(voice.NoteCount()), someElement()).changed && score.VoceAtt == Soprano)
            sopranoChanged();
    }

    void paste()
    {
        Voice& voice = someVoice();
        const int count = voice.NoteCount();
        // Long voices are pasted in short pieces, so a run stays small.
        const int start = pick(count);
        // pick returns below min(count - start, 8), so the end stays inside the voice and at most
        // 7 past start.
        PasteRange(voice, start, start + pick(std::min(count - start, 8)));
        if (score.VoceAtt == Soprano)
            sopranoChanged();
    }

    void addBookmark()
    {
        Voice& soprano = score.voices[Soprano];
        const int count = soprano.NoteCount();
        if (count == 0)
            return;
        soprano.NoteStart = pick(count);
        // NoteStart runs from 0 to count - 1 and NoteEnd from NoteStart to count - 1. Items store
        // them one-based, so with count 3, start 1 and end 2 the item covers 2 to 3.
        soprano.NoteEnd = soprano.NoteStart + pick(count - soprano.NoteStart);
        const CheckedName name = CheckNewBookmarkName(typedName());
        // A name CheckNewBookmarkName does not accept adds nothing, item 0 included.
        if (name.check != NameCheck::Accepted)
            return;
        if (melody.bookmarks.isEmpty())
            melody.bookmarks.append(WholePieceItem(count, wholePieceName));
        melody.bookmarks.append(BookmarkItem(soprano.NoteStart + 1, soprano.NoteEnd + 1, name.name));
    }

    void renameBookmark()
    {
        if (melody.bookmarks.size() < 2)
            return;
        // The pick covers item 0 too, so the whole-piece item can be renamed.
        QString& item = melody.bookmarks[pick(int(melody.bookmarks.size()))];
        const CheckedName name = CheckRenamedBookmarkName(typedName());
        if (name.check == NameCheck::Accepted)
            item = RenamedItem(item, name.name).value_or(item);
    }

    void moveBookmark()
    {
        const int items = int(melody.bookmarks.size());
        if (items < 3)
            return;
        // row runs from 1 to items - 2, so the swap with row + 1 stays inside the list and never
        // moves item 0.
        const int row = 1 + pick(items - 2);
        melody.bookmarks.swapItemsAt(row, row + 1);
    }

    Melody melody;
    VoiceScore score;
    QString wholePieceName;
    std::mt19937& random;
};

// Melodies to start from: the fixtures, and one whose bookmarks hold stale numbers, the largest
// a reader takes among them.
QList<QByteArray> startingFiles()
{
    QList<QByteArray> files;
    for (const char* name : {"four-voices.mel", "soprano-lf.mel", "blocks-any-order.mel"})
        files.append(MelodyFixture(name));
    // Three soprano elements with item ends of 3 and 999999999: the reader must keep these stale
    // numbers as they stand, and saving must write them back unchanged.
    files.append("60;62;64;\r\n1;1;1;\r\nn;n;n;\r\n 60 \r\n 0 \r\n"
                 "1 \xf7 3 \xf7 Intero brano;2 \xf7 999999999 \xf7 vecchio;999999999 \xf7 999999999 \xf7 oltre;\r\n");
    return files;
}

TEST(SavedMelodyReopensTest, EveryEditedMelodyIsSavedAndOpensAsItWasSaved)
{
    // Language tables as they may come: line ends left in the text, characters an item or the
    // code page cannot carry.
    const QStringList wholePieceNames = {QStringLiteral(" Intero brano"), QStringLiteral(" Intero brano\r"),
        QStringLiteral(" Whole\r\r"), QString::fromUtf8(" a;b÷c"), QString::fromUtf8(" 全曲"), QString()};
    const QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/tune.mel");
    std::mt19937 random(20250118);
    const QList<QByteArray> files = startingFiles();
    // Each run restarts from the fixtures in turn. The edit count cycles from 1 to 40, and the
    // whole-piece name cycles on its own period.
    for (int run = 0; run < 400; ++run) {
        const MelodyReading start = ReadMelody(files[run % files.size()]);
        ASSERT_TRUE(std::holds_alternative<Melody>(start)) << "starting file " << run % files.size();
        Editing editing(std::get<Melody>(start), wholePieceNames[run % wholePieceNames.size()], random);
        for (int edits = 1 + run % 40; edits > 0; --edits)
            editing.edit();
        const Melody saved = editing.saved();
        // nullopt means the save reported no error.
        ASSERT_EQ(SaveMelodyFile(path, saved), std::nullopt) << "run " << run;
        const MelodyFileReading reopened = LoadMelodyFile(path);
        ASSERT_TRUE(std::holds_alternative<Melody>(reopened))
            << "run " << run << ": " << MelodyBytes(saved)->toStdString();
        const Melody& read = std::get<Melody>(reopened);
        EXPECT_EQ(read.voices, saved.voices) << "run " << run;
        EXPECT_EQ(read.bookmarks, saved.bookmarks) << "run " << run;
        // Tempo, bar and instruments come back too: the file reads back as it was written.
        EXPECT_EQ(MelodyBytes(read), MelodyBytes(saved)) << "run " << run;
    }
}

} // namespace
