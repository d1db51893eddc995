/*
 * Connects the composer window's file menu and melody browser to MelodyFileCommands and
 * MelodyBrowser through ComposerFileArea, which implements both of their host interfaces over the
 * window. On a save, the commands call currentMelody to read voices, programs, tempo, metronome
 * and bookmarks from the controls. On an open, they call applyLoadedMelody, which resets the
 * window and refills it. The frmComposer menu and browser handlers here only forward to fileArea
 * and dereference it unchecked, so buildFileArea has to run before any of them.
 */
#include "composer/frmComposer.h"

#include "composer/MelodyBrowser.h"
#include "composer/files/FileNames.h"
#include "composer/files/MelodyFileCommands.h"
#include "composer/files/MelodyFormat.h"
#include "composer/frmCopyFromA.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/NoteNames.h"
#include "services/MidiOut.h"
#include "ui/BusyPointer.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <memory>

// The window's side of melody files and the browser: what a save reads from the controls,
// what an opened melody sets in them, and the browser's panel.
class ComposerFileArea : public QObject, public ComposerFilesView, public MelodyBrowserHost {
public:
    // The window is the QObject parent, so Qt deletes this object along with the window.
    explicit ComposerFileArea(frmComposer& window)
        : QObject(&window)
        , commands(*this, window.ctx.state.folders, window.ctx.state.language, window.ctx.dialogs,
              window.ctx.settings, window.ctx.drives)
        , browser(MelodyBrowserControls::find(window.Fr2), *this, window.ctx, window.ctx.drives)
        , w(window)
    {
    }

    MelodyFileCommands commands;
    MelodyBrowser browser;

    // --- ComposerFilesView ---
    Melody currentMelody() const override
    {
        // Only the three text strings of each voice are carried over and then split again, so the
        // melody is rebuilt from the voices' texts alone.
        Melody melody;
        for (int v = 0; v < VoiceCount; ++v) {
            const Voice& voice = w.score.voices[v];
            melody.voices[v] = Voice{voice.NoteString, voice.NoteRitString, voice.NoteAtValString};
            SplitVoiceStrings(melody.voices[v]);
            melody.programs[v] = w.Strum[size_t(v)];
        }
        melody.tempo = w.Slider1->value();
        // A switched-off metronome saves no metronome values at all.
        if (w.MetroOn) {
            melody.metronome = MelodyMetronome{w.Pulsazioni->currentText().toInt(),
                w.DurataPulsazioni->currentText().toInt(), w.InizioPuls->value()};
        }
        // Bookmarks are saved in the list's top-to-bottom order.
        for (int row = 0; row < w.lstBookMark->count(); ++row)
            melody.bookmarks.append(w.lstBookMark->item(row)->text());
        return melody;
    }
    QString melodyName() const override { return w.Nf; }
    void setMelodyName(const QString& name) override { w.Nf = name; }
    QString nameLabel() const override { return w.lblNome->text(); }
    void setNameLabel(const QString& text) override { w.lblNome->setText(text); }
    void hideModifiedMark() override { w.lblModificato->hide(); }
    void openBrowser() override { browser.mnuApri_Click(); }
    QString selectedBrowserText() const override { return browser.selectedText(); }
    void refreshBrowser() override { browser.ListaFD(); }
    // A second busy request replaces the pointer, so one release always clears it.
    void setBusy(bool busy) override
    {
        if (busy)
            busyPointer = std::make_unique<BusyPointer>();
        else
            busyPointer.reset();
    }
    void applyLoadedMelody(const Melody& melody, const QString& name) override;
    // cmdPlay_Click also serves as Stop, so it is only called when no playback is running.
    void playMelody() override
    {
        if (!w.isPlaying())
            w.cmdPlay_Click();
    }

    // --- MelodyBrowserHost ---
    bool playing() const override { return w.isPlaying(); }
    void focusPlayButton() override { w.cmdPlay->setFocus(); }
    void openEntry(const BrowserEntry& entry) override { commands.openEntry(entry); }

private:
    // The caption reads program, dash, then instrument name, for example "19-" followed by the
    // name for program 19.
    void showInstrument(int voice, int program)
    {
        w.lblInstr[size_t(voice)]->setText(QStringLiteral("%1-%2").arg(program).arg(GetInstrumentName(program)));
    }

    frmComposer& w;
    std::unique_ptr<BusyPointer> busyPointer;
};

// Only a file that was read whole comes here: the window takes it over entirely.
void ComposerFileArea::applyLoadedMelody(const Melody& melody, const QString& name)
{
    // The reset comes first. LoadingMelody then stays set until the end, and while it is set,
    // Slider1_Change does not mark the melody as modified when the tempo is set below.
    w.cmdReset_Click();
    w.LoadingMelody = true;
    w.Nf = name;
    w.lblNome->setText(ShownFileName(name));
    w.ClearBookmarks();
    if (melody.metronome) {
        // As if the user chose each value; whether the metronome clicks stays the user's choice.
        w.Pulsazioni->setCurrentText(QString::number(melody.metronome->beats));
        w.DurataPulsazioni->setCurrentText(QString::number(melody.metronome->unit));
        w.InizioPuls->setValue(melody.metronome->startBeat);
    }
    if (!melody.bookmarks.isEmpty()) {
        w.lstBookMark->addItems(melody.bookmarks);
        w.frBookMark->show();
    }
    for (int v = 0; v < VoiceCount; ++v) {
        // A voice with no program in the file keeps the program it already had.
        if (melody.programs[v])
            w.Strum[size_t(v)] = *melody.programs[v];
    }
    // The soprano's program is always sent on channel 0. Each lower voice's program is sent on its
    // own voice index, and only when it is not negative.
    w.ctx.midi.ProgramChange(w.Strum[0], 0);
    for (int v = 1; v < VoiceCount; ++v) {
        if (w.Strum[size_t(v)] >= 0)
            w.ctx.midi.ProgramChange(w.Strum[size_t(v)], v);
    }
    for (int v = 0; v < VoiceCount; ++v)
        showInstrument(v, w.Strum[size_t(v)]);

    // SplitVoiceStrings and ShowVoiceNoteNames work on the active voice, so VoceAtt is pointed at
    // each voice before those two calls for it.
    w.score.voices[Soprano] = melody.voices[Soprano];
    w.score.VoceAtt = Soprano;
    w.SplitVoiceStrings();
    w.ShowVoiceNoteNames();
    w.Slider1->setValue(melody.tempo);
    Voice& soprano = w.score.voices[Soprano];
    soprano.NoteStart = 0;
    // The play range covers the whole soprano. An empty soprano gives NoteEnd -1 and leaves the
    // count labels untouched.
    soprano.NoteEnd = soprano.NoteCount() - 1;
    if (!soprano.isEmpty()) {
        w.lblNt->setText(QString::number(soprano.NoteCount()));
        w.lblNini[Soprano]->setText(QStringLiteral("1"));
        w.lblNfine[Soprano]->setText(QString::number(soprano.NoteCount()));
    }
    w.StepMode = false;
    // Each lower voice is made active in turn, and the soprano becomes active again once all three
    // are loaded.
    for (const VoiceIndex voice : {Contralto, Tenore, Basso}) {
        w.score.voices[voice] = melody.voices[voice];
        w.score.VoceAtt = voice;
        w.SplitVoiceStrings();
        w.ShowVoiceNoteNames();
    }
    w.score.VoceAtt = Soprano;
    // Changes the user makes from here on, during the playback too, mark the melody.
    w.LoadingMelody = false;
}

void frmComposer::buildFileArea()
{
    fileArea = new ComposerFileArea(*this);
}

void frmComposer::forgetMelodyFile()
{
    fileArea->commands.forgetMelodyFile();
}

void frmComposer::mnuApri_Click()
{
    fileArea->browser.mnuApri_Click();
}

void frmComposer::mnuSalva_Click()
{
    fileArea->commands.save();
}

void frmComposer::mnuSaveAs_Click()
{
    fileArea->commands.saveAs();
}

void frmComposer::mnuSalvaA_Click()
{
    fileArea->commands.saveToFloppy();
}

// The dialog is modal, and it refreshes the browser's file list through ListaFD.
void frmComposer::mnuCopyFromA_Click()
{
    frmCopyFromA dialog(ctx, this, fileArea->commands.floppyFolder(), [this] { ListaFD(); },
        fileArea->commands.fileSystem());
    dialog.exec();
}

void frmComposer::SalvaMelodia(const QString& name)
{
    fileArea->commands.SalvaMelodia(name);
}

QString frmComposer::BuildBookmarkLine() const
{
    // A whole melody is built just to read its bookmarks.
    return ::BuildBookmarkLine(fileArea->currentMelody().bookmarks);
}

void frmComposer::ListaD()
{
    fileArea->browser.ListaD();
}

void frmComposer::ListaFD()
{
    fileArea->browser.ListaFD();
}

void frmComposer::cmbdrive_Click()
{
    fileArea->browser.cmbdrive_Click();
}

void frmComposer::cmdD_Click()
{
    fileArea->browser.cmdD_Click();
}

void frmComposer::cmdEseguiFile_Click()
{
    fileArea->browser.cmdEseguiFile_Click();
}

void frmComposer::List1_DblClick()
{
    fileArea->browser.List1_DblClick();
}

void frmComposer::cmdMkdir_Click()
{
    fileArea->browser.cmdMkdir_Click();
}

void frmComposer::cmdDelete_Click()
{
    fileArea->browser.cmdDelete_Click();
}

void frmComposer::cmdRename_Click()
{
    fileArea->browser.cmdRename_Click();
}

void frmComposer::cmdChiudi_Click()
{
    fileArea->browser.cmdChiudi_Click();
}

// The menu entries ending in Cont run the same handlers as their plain counterparts.
void frmComposer::mnuApriCont_Click()
{
    mnuApri_Click();
}

void frmComposer::mnuSalvaCont_Click()
{
    mnuSalva_Click();
}

void frmComposer::mnuSaveAsCont_Click()
{
    mnuSaveAs_Click();
}

void frmComposer::mnucSalvaA_Click()
{
    mnuSalvaA_Click();
}

void frmComposer::mnucCopyFromA_Click()
{
    mnuCopyFromA_Click();
}
