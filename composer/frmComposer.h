#pragma once

#include "composer/model/NoteEntry.h"
#include "composer/model/PlayRanges.h"
#include "composer/model/VoiceScore.h"
#include "composer/playback/ComposerPlayback.h"
#include "composer/playback/DelayedStart.h"
#include "composer/playback/PlaybackView.h"
#include "composer/playback/VoiceMixer.h"
#include "dialogs/ChooserHosts.h"
#include "services/KeyboardPiano.h"
#include "ui/Form.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>
#include <optional>

struct AppContext;
class ClickLabel;
class ComposerFileArea;
class DesignCanvas;
class ImageToolbar;
class PianoKeyboard;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTimer;
class WindowKeys;
class frmStrum;

// The melody composer: four voices entered note by note, played back, mixed, bookmarked
// and kept in melody files. Made afresh for every opening and shown modally.
//
// The window is built and handled area by area; each area has its own source files:
// frmComposerBuild<Area>.cpp makes its controls, frmComposer<Area>.cpp holds its callbacks.
class frmComposer : public Form<QDialog>,
                    public ComposerForChooser,
                    private PlaybackView,
                    private CountdownView {
    Q_OBJECT
public:
    explicit frmComposer(AppContext& context, QWidget* parent = nullptr);
    ~frmComposer() override;

    // --- what the instrument chooser uses ---
    QString NoteAtValString() const override;
    QString VoceAtt() const override;
    void setVoceAtt(const QString& voice) override;
    int StrumS() const override { return Strum[0]; }
    int StrumC() const override { return Strum[1]; }
    int StrumT() const override { return Strum[2]; }
    int StrumB() const override { return Strum[3]; }
    QString VoceAttivaCaption(int index) const override;

    // --- window (frmComposer.cpp) ---
    void Form_Load();
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    // Button 2 (right) opens the context menu at (x, y), in the window's pixels.
    void Form_MouseDown(int button, int shift, double x, double y);
    void Form_MouseMove();

    // --- the score: rebuilding, clearing, deleting (frmComposerScore.cpp) ---
    // The list with item Pos (0-based) replaced by Nv.
    QString UpdateString(const QString& Str, int Pos, const QString& Nv) const;
    void cmdReset_Click();
    void cmdCanc_Click();

    // --- entry (frmComposerEntry.cpp) ---
    void cmdSimbNote_Click(int Index);
    void cmdAttrNota_Click(int Index);
    void lblAt_Click();
    void Label4_Click();
    void Label4_DblClick();
    void PausaPer_KeyPress(int keyAscii);
    void PausaPer_LostFocus();
    void PausaPer_Validate();
    void Slider1_Change();
    void Slider1_Scroll();
    void cmdInsNota_Click();
    void cmdInsPausa_Click();
    // Sounds `note` on channel 1 for the length the entry panel gives, its key lit meanwhile.
    void AuditionNote(int note);
    // A short click on the percussion channel.
    void PlayTick();
    void ClearAttributeButtons();

    // --- shell: closing, note names, toolbar and hover looks (frmComposerShell.cpp) ---
    void mnuChiudi_Click();
    void cmdCm_Click();
    void cmdCm_MouseMove();
    void mnuNotLat_Click();
    void mnuNotAnglo_Click();
    void ShToolbar_Click();
    void ShToolbar_MouseMove();
    void ToolButton1_Click();
    void ToolButton2_Click();
    void ToolButton3_Click();
    void ToolButton4_Click();
    void ToolButton5_Click();
    void ToolButton6_Click();
    void ToolButton1_MouseMove();
    void ToolButton2_MouseMove();
    void ToolButton3_MouseMove();
    void ToolButton4_MouseMove();
    void ToolButton5_MouseMove();
    void ToolButton6_MouseMove();

    // --- playback (frmComposerPlayback.cpp) ---
    // Plays the soprano's range, or stops the playback that runs.
    void cmdPlay_Click() override;
    // Plays soprano elements first..last with the other voices aligned to them; in step mode
    // with `oneElement`, element first of the active voice alone. Returns when playback has
    // ended; during a playback it asks it to stop.
    void PlayMelody(int first, int last, bool oneElement);
    // Plays after a five-second countdown.
    void mnuPlayRitardo_Click();
    void chekLoop_Click();
    // Note-offs for every key on the four voices' channels; the keys go dark.
    void SilenceAllNotes();
    // Releases the note each voice was last playing.
    void SilenceCurrentNotes();

    // --- the composer's metronome (frmComposerMetronome.cpp) ---
    void lblTs_Click();
    void Pulsazioni_Click();
    void DurataPulsazioni_Click();
    void InizioPuls_Change();
    void Label6_DblClick();

    // --- voices, instruments and mixer (frmComposerVoices.cpp) ---
    void VoceAttiva_Click(int Index) override;
    void SceltaStrum(int program) override;
    void mnuSs_Click();
    void mnuSsCont_Click();
    void pictCi_Click();
    void mnuPiano_Click();
    void mnuOrgano_Click();
    void mnuPianoCont_Click();
    void mnuOrganoCont_Click();

    // --- mixer (frmComposerMixer.cpp); Index 0 soprano, 1 contralto, 2 tenore, 3 basso ---
    // VolS_Change .. VolB_Change: a volume bar's value changed.
    void Vol_Change(int Index);
    // lblVolS_Click .. lblVolB_Click: solo.
    void lblVol_Click(int Index);
    // lblVolS_DblClick .. lblVolB_DblClick: every bar back to full level.
    void lblVol_DblClick(int Index);
    void lblMuteC_Click(int Index);
    void ResetVoiceVolumes();

    // --- bookmarks (frmComposerBookmarks.cpp) ---
    // Item 0 is written again for the soprano's current length.
    void ResetWholeBookmark();
    void cmdAddBm_Click();
    void AddBookmark();
    void lstBookMark_DblClick();
    void cmdPlayBm_Click();
    void cmdDelBm_Click();
    void cmdModBm_Click();
    void cmdMbUd_Click(int Index);
    void cmdRenameBm_Click();
    void cmdHideBm_Click();
    // An element was inserted into the soprano behind the element numbered k (1-based): the
    // bookmarks after it move up by one, so each keeps its music.
    void RenumberBookmarksAfterInsert(int k);
    // Empties the bookmark list, item 0 included.
    void ClearBookmarks();

    // --- transposition and range paste (frmComposerTranspose.cpp) ---
    void lblIDs_Click(int Index);
    void lblSemitoni_Click();
    // Moves every voice by `Semitoni`, or refuses as a whole with a message.
    void TransposeVoices();
    void cmdPaste_Click();
    void lblIncolla_Click();

    // --- melody files and browser (frmComposerFiles.cpp) ---
    void mnuApri_Click();
    void mnuApriCont_Click();
    void mnuSalva_Click();
    void mnuSalvaCont_Click();
    void mnuSaveAs_Click();
    void mnuSaveAsCont_Click();
    void mnuSalvaA_Click();
    void mnucSalvaA_Click();
    void mnuCopyFromA_Click();
    void mnucCopyFromA_Click();
    // Writes the melody into the current folder as `name`.
    void SalvaMelodia(const QString& name);
    QString BuildBookmarkLine() const;
    void ListaD();
    void ListaFD();
    void cmbdrive_Click();
    void cmdD_Click();
    void cmdEseguiFile_Click();
    void List1_DblClick();
    void cmdMkdir_Click();
    void cmdDelete_Click();
    void cmdRename_Click();
    void cmdChiudi_Click();

    // --- on-screen keys (frmComposerKeys.cpp) ---
    // On 1 lights key Index (0..59), any other value puts it out.
    void SetKeyHighlight(int Index, int On);
    void ReleaseAllKeys();

    // --- the computer keyboard, the function keys, the on-screen keys' mouse and the note
    // cursor (frmComposerKeyboard.cpp) ---
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_KeyUp(int KeyCode, int Shift);
    // The window lost the keyboard: held keys and a held stepper let go.
    void Form_Deactivate();
    void lb_MouseDown(int Index);
    void lb_MouseUp(int Index);
    void lb_DblClick(int Index);
    void lblActNote_DblClick();
    void Lbdoc_DblClick();
    // Lights (Pressed 1) or unlights the key of Note; a press also makes it the current note,
    // unless the tie is chosen.
    void ShowPlayedKey(int Note, int Pressed);
    // Up (38) or Down (40): the note cursor a semitone higher or lower, heard briefly.
    void MoveNoteCursor(int KeyCode);

    // --- play ranges (frmComposerRanges.cpp); Index is the voice, 0 soprano .. 3 basso ---
    void lblNini_Validate(int Index);
    void lblNfine_Validate(int Index);
    void lblid_MouseDown(int Index);
    void lblid_MouseUp(int Index);
    // The held stepper's timer: steps when a step falls due.
    void tmrStepper_Timer();

    // --- step mode (frmComposerStep.cpp) ---
    void lblStep_Click(int Index);
    void cmbDurata_Click();
    void cmdModifica_Click(int Index);
    void cmdCancNota_Click();
    void cmdInsertNote_Click();
    void cmdNpp_Click();

    // The melody's state that other windows and areas read.
    bool Play = false;
    QString Nf;
    bool LoadingMelody = false;
    bool StepMode = false;
    int Semitoni = 0;
    // The General MIDI program of each voice: soprano, contralto, tenore, basso.
    std::array<int, 4> Strum{};

    // The composer's own metronome settings.
    bool MetroOn = false;
    int LastBeatIndex = 1;
    QString BarAccents;
    double BeatUnit = 1;
    int StartBeatIndex = 0;

    // The melody: four voices and the active one.
    VoiceScore score;

    // Entry state. `entry` holds the attribute, note value and triplet count; the multiplier,
    // the keep-attribute box and the triplet accent are read from their controls at each insert.
    EntryState entry;
    int NoteValueIndex = 2;
    QString AttributeLetter;
    double RitmVal = 1;
    // Set when a double click on a key has already sounded the note the next insert enters.
    bool SkipAudition = false;
    QColor SelectedButtonColor;
    QColor NormalButtonColor;
    int Tempo = 60;
    int CurrentNote = 60;
    int CursorStep = 19;
    int CursorNote = 60;
    int LastKeyIndex = 70;
    QColor CloseButtonColor;
    // The note of the computer keyboard's Z: 36, 48 or 60; 48 at every activation.
    int KeyboardBaseNote = 48;
    // A range stepper is held down.
    bool MouseD = false;
    // The element step mode shows and edits, 0-based, in the active voice.
    int StepIndex = 0;

    // The help topic of the window.
    static constexpr int HelpContextID = 9;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // --- building, one area per file ---
    void buildControls();
    void buildMenus();
    void buildToolbar();
    void buildEntryControls();
    void buildVoices();
    void buildPlayback();
    void buildEditing();
    void buildBookmarks();
    void buildBrowser();
    void buildKeyboard();
    void paintGradients();
    void loadEntryState();
    void loadMelodyFolder();
    // Hands the browser and the file commands their controls (frmComposerFiles.cpp).
    void buildFileArea();
    // A new melody: the file the old one came from is no longer its own.
    void forgetMelodyFile();
    // The pointer over this control is over the window's background; a right click there
    // opens the context menu.
    void treatAsBackground(QWidget* control);

    // --- score helpers ---
    // Brings the active voice's boxes, counts and bookmarks in line with its lists.
    void SplitVoiceStrings();
    // Rebuilds the active voice's line of note names.
    void ShowVoiceNoteNames();
    // Names elements 0..last of voice `v` on its line.
    void showNameLine(VoiceIndex v, int last);
    void ClearScore();
    void markModified();

    // --- entry helpers ---
    // The entry panel as the insert and the audition see it.
    EntryState entryFromControls();
    // Shows the attribute buttons and the triplet accent as `entry` has them after an insert.
    void showEntryAfterInsert(const EntryResult& result);
    void paintAttributeButtons();
    void playAudition(int note, const Audition& audition);
    // Puts the note cursor and its sharp sign on staff step `step` (19 is middle C).
    void placeCursorOnStep(int step);

    // --- key helpers ---
    void connectKeyboard();
    // A playback or its countdown runs: keys that would halt or disturb it do nothing.
    bool keysLocked() const;
    // An auto-repeat of a key held down.
    void repeatHeldKey(int KeyCode);
    void HandleFunctionKeyDown(int KeyCode);
    void HandleFunctionKeyUp(int KeyCode);
    void showCurrentNote(int note);

    // --- range helpers ---
    void connectRanges();
    // The range box being typed into takes its text before anything reads the range.
    void validateFocusedRangeBox();
    void validateRangeBox(int voice, bool end);
    void showRange(int voice);
    void stepRange(int stepper);
    void stopStepper();

    // --- step mode helpers ---
    void connectStepEditing();
    // Shows element StepIndex of the active voice in the edit frame and makes its note the
    // current one.
    void showStepElement();
    void switchMetronomeOff();
    bool canEditStep() const;

    // --- bookmark helpers ---
    // The row of the selected bookmark; -1 when none is selected.
    int selectedBookmark() const;

    // --- playback helpers ---
    // Connects the playback, mixer and metronome controls to their callbacks.
    void wirePlayback();
    void wireMixer();
    void wireMetronome();
    PlaybackSettings playbackSettings() const;
    // Locks or unlocks what must not change while a melody plays.
    void lockForPlayback(bool locked);

    // --- the window as its playback sees it (frmComposerPlayback.cpp) ---
    void showPlaybackStarting() override;
    void showStopRequested() override;
    void showPlaybackEnded(bool stepMode) override;
    void showProgress(std::int64_t tick, std::int64_t runLength) override;
    void showCurrentElement(int number, int note) override;
    void lightKey(int key, bool on) override;
    bool clickCounterShown() const override;
    void showClickCount(int clicks) override;
    int voiceBar(VoiceIndex voice) const override;
    bool metronomeOn() const override;
    int clickAttenuation() const override;
    bool loopChecked() const override;
    void showSecondMark(int second) override;
    void hideSecondMarks() override;
    bool windowClosed() const override;

    // --- voice helpers ---
    // Gives voice `voice` the program `program`: sent on the voice's channel and shown.
    void sendInstrument(int voice, int program);
    void sendInstrumentToAll(int program);
    void setVoiceBars(const VoiceBars& bars);
    // Shows the metronome's on or off look.
    void showMetronomeSwitch(bool on);

    // --- shell helpers ---
    bool isPlaying() const;
    void runToolButton(int button, void (frmComposer::*command)());
    void tickNoteNameItems();
    void putBackHoverLook();

    AppContext& ctx;
    ComposerPlayback playback;
    MuteCycles muteCycles;
    // The instrument chooser while it is open over this window.
    frmStrum* chooser = nullptr;
    // Melody files and the browser, as the window's child.
    friend class ComposerFileArea;
    ComposerFileArea* fileArea = nullptr;

    // --- controls: window and shell ---
    DesignCanvas* canvas = nullptr;
    QWidget* background = nullptr;
    QMenuBar* menuBar = nullptr;
    // ShToolbar, frToolBar and the images ToolButton1..6
    ImageToolbar* toolbar = nullptr;
    QPushButton* cmdCm = nullptr;
    QLabel* lblNome = nullptr;
    QLabel* lblModificato = nullptr;
    // the panels the areas lie on
    QFrame* bgEntry = nullptr;
    QFrame* bgNote = nullptr;
    QFrame* bgTempo = nullptr;
    QFrame* bgVoices = nullptr;
    QFrame* bgPlay = nullptr;

    // --- menus ---
    QMenu* file = nullptr;
    QMenu* strumento = nullptr;
    QMenu* mnuOp = nullptr;
    QMenu* mnuContestuale2 = nullptr;
    QAction* mnuNotLat = nullptr;
    QAction* mnuNotAnglo = nullptr;
    QAction* mnuPiano = nullptr;
    QAction* mnuOrgano = nullptr;
    QAction* mnuPianoCont = nullptr;
    QAction* mnuOrganoCont = nullptr;

    // --- controls: entry ---
    std::array<QPushButton*, 7> cmdSimbNote{};
    std::array<QPushButton*, 6> cmdAttrNota{};
    ClickLabel* lblAt = nullptr;
    QCheckBox* ckConsAtt = nullptr;
    QLabel* ckConsAttLb = nullptr;
    QLineEdit* PausaPer = nullptr;
    ClickLabel* Label4 = nullptr;
    QScrollBar* Slider1 = nullptr;
    QLabel* Velocita = nullptr;
    QPushButton* cmdInsNota = nullptr;
    QPushButton* cmdInsPausa = nullptr;
    QPushButton* cmdCanc = nullptr;
    QPushButton* cmdReset = nullptr;
    ClickLabel* lblActNote = nullptr;
    QFrame* Regolo = nullptr;
    QLabel* lblCursore = nullptr;
    QLabel* lblAccidente = nullptr;
    PianoKeyboard* keyboard = nullptr;
    KeyboardPiano piano;
    WindowKeys* windowKeys = nullptr;
    // The on-screen key that F5, F6, Left or Right holds down.
    std::optional<int> walkedKey;
    // A delayed start counts down to its playback.
    bool countingDown = false;
    QTimer* tmrStepper = nullptr;
    StepperRepeat stepperRepeat;
    int heldStepper = 0;

    // --- controls: voices and mixer; index 0 soprano, 1 contralto, 2 tenore, 3 basso ---
    std::array<ClickLabel*, 4> VoceAttiva{};
    std::array<QLabel*, 4> LblNoteString{};
    std::array<QLineEdit*, 4> lblNini{};
    std::array<QLineEdit*, 4> lblNfine{};
    std::array<ClickLabel*, 16> lblid{};
    std::array<QLabel*, 4> lblInstr{};
    std::array<QScrollBar*, 4> Vol{};
    std::array<ClickLabel*, 4> lblVol{};
    std::array<ClickLabel*, 4> lblMuteC{};
    ClickLabel* pictCi = nullptr;

    // --- controls: playback and its metronome ---
    QPushButton* cmdPlay = nullptr;
    QCheckBox* chekLoop = nullptr;
    QLabel* chekLoopLb = nullptr;
    QLabel* lblRigaCur = nullptr;
    QFrame* Cursore = nullptr;
    std::array<QFrame*, 5> Secondo{};
    QLabel* lblNe = nullptr;
    QLabel* lblNt = nullptr;
    QLabel* lblPnn = nullptr;
    ClickLabel* lblTs = nullptr;
    ClickLabel* Label6 = nullptr;
    QFrame* frMetro = nullptr;
    QComboBox* Pulsazioni = nullptr;
    QComboBox* DurataPulsazioni = nullptr;
    QScrollBar* InizioPuls = nullptr;
    QLabel* LblInizioPuls = nullptr;
    QScrollBar* VolumeMetro = nullptr;
    QLabel* lblDebug = nullptr;

    // --- controls: step editing, transposition and paste ---
    std::array<ClickLabel*, 2> lblStep{};
    QFrame* frmModifica = nullptr;
    QLabel* lblActualNote = nullptr;
    QComboBox* cmbDurata = nullptr;
    QComboBox* cmbPer = nullptr;
    QComboBox* cmbAttributi = nullptr;
    QPushButton* cmdModifica = nullptr; // element 0 of its array
    QPushButton* cmdCancNota = nullptr;
    QPushButton* cmdInsertNote = nullptr;
    QPushButton* cmdNpp = nullptr;
    QLabel* Label5 = nullptr;
    std::array<ClickLabel*, 2> lblIDs{};
    ClickLabel* lblSemitoni = nullptr;
    QPushButton* cmdPaste = nullptr;
    ClickLabel* lblIncolla = nullptr;

    // --- controls: bookmarks ---
    QPushButton* cmdAddBm = nullptr;
    QFrame* frBookMark = nullptr;
    QListWidget* lstBookMark = nullptr;
    QPushButton* cmdPlayBm = nullptr;
    QPushButton* cmdRenameBm = nullptr;
    QPushButton* cmdModBm = nullptr;
    std::array<QPushButton*, 2> cmdMbUd{};
    QPushButton* cmdDelBm = nullptr;
    QPushButton* cmdHideBm = nullptr;

    // --- controls: melody browser ---
    QFrame* Fr2 = nullptr;
    QLabel* lblPercorso = nullptr;
    QComboBox* cmbDrive = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* cmdEseguiFile = nullptr;
    QPushButton* cmdMkdir = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdD = nullptr;
    QPushButton* cmdChiudi = nullptr;
    QLabel* Image8 = nullptr;
};
