#pragma once

#include "dialogs/ChooserHosts.h"
#include "eartraining/ChordExercise.h"
#include "eartraining/ChordFrame.h"
#include "eartraining/IntervalExercise.h"
#include "eartraining/IntervalFrame.h"
#include "eartraining/KeyExercise.h"
#include "eartraining/KeyFrame.h"
#include "eartraining/PitchExercise.h"
#include "eartraining/PitchFrame.h"
#include "eartraining/TonalityExercise.h"
#include "eartraining/TonalityFrame.h"
#include "services/KeyboardPiano.h"
#include "ui/Form.h"

#include <QDialog>

#include <array>
#include <set>

struct AppContext;
struct WindowState;
class DesignCanvas;
class ImageToolbar;
class PianoKeyboard;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// The ear-training window: five exercises (pitch, intervals, keys, chord types, tonalities),
// one shown at a time, over an on-screen piano with range marks, the score labels, a prompt
// line, the menus and a toolbar. The computer keyboard plays as a piano whatever has the focus.
// Made afresh for each opening and shown modally; the main window says which exercise to show.
class frmInto : public Form<QDialog>,
                public EarTrainingForChooser,
                public PitchView,
                public ChordView,
                public TonalityView,
                public IntervalView,
                public KeyView {
    Q_OBJECT
public:
    explicit frmInto(AppContext& context);
    ~frmInto() override;

    // The help topic of the exercise on show.
    int HelpContextID = 0;

    // --- window ---
    void Form_Load();
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int keyCode, int shift);
    void Form_KeyUp(int keyCode, int shift);
    void Form_MouseMove();

    // --- what other windows use ---
    // Lights (O = 1) or unlights the key of MIDI note n, 36..95, and repaints it at once.
    void sw(int n, int O) override;
    void SaveLastIntoSup() override;
    int Top() const override;

    // --- the on-screen keyboard and the shared screen ---
    void lb_Click(int Index);
    void lb_MouseDown(int Index);
    void lb_MouseUp(int Index);
    void lblPerc_DblClick();
    void Lbdoc_DblClick();
    void cmdEsci_Click();
    void cmdEsci_MouseMove();

    // --- menus ---
    void mnuPiano_Click();
    void mnuOrgano_Click();
    void mnuSs_Click();
    void mnuNotLat_Click();
    void mnuNotAnglo_Click();

    // --- toolbar and hover looks ---
    void ShToolbar_Click();
    void ShToolbar_MouseMove();
    void ToolButton1_Click();
    void ToolButton2_Click();
    void ToolButton3_Click();
    void ToolButton4_Click();
    void ToolButton5_Click();
    void ToolButton6_Click();
    void ToolButton7_Click();
    void ToolButton1_MouseMove();
    void ToolButton2_MouseMove();
    void ToolButton3_MouseMove();
    void ToolButton4_MouseMove();
    void ToolButton5_MouseMove();
    void ToolButton6_MouseMove();
    void ToolButton7_MouseMove();

    // --- the pitch exercise ---
    void mnuNotA_Click();
    void IntoStart_Click();
    void cmdReimposta_Click();
    void lblRipInto_Click();
    void lblIntoSh_Click();
    void lblMod_Click();
    void Label6_Click();
    void lblSolotb_Click();
    void lblT1_Click();
    void lblT2_Click();

    // --- the chord-type exercise ---
    void mnuRicTa_Click();
    void ComdRacStart_Click();
    void cmdRes_Click();
    void lblRipta_Click();
    void TipoAcc_Click(int Index);
    void EsclTa_Click(int Index);
    void lblVt_Click();
    void lblModoVt_Click();

    // --- the tonality exercise ---
    void mnuRicTo_Click();
    void cmdT_Click();
    void lblRipeti_Click();
    void lblTsh_Click();
    void lblT_Click(int Index);
    void T_Click(int Index);

    // --- the interval exercise (frmIntoIntervals.cpp) ---
    void mnuRint_Click();
    // Plays an interval of I semitones (0..13) from the current root; any other I does nothing.
    void ppSuonaInt(int I);
    void CmdIntStart_Click();
    void lblRipInt_Click();
    void lblIntSh_Click();
    void LblSemi_MouseDown(int Index);
    void LblSemi_MouseUp(int Index);
    void LblSemi_Click(int Index);
    void Il_Click(int Index);
    void Il_DblClick(int Index);
    void lblModo_Click();
    void Label7_Click();
    void lblFv_Click();
    void SelIntRoot_Change();
    void RifInf_Change();
    void RifSup_Change();
    void lblRifInf_MouseDown();
    void lblRifSup_MouseDown();
    void lblRifInf_MouseUp();
    void lblRifSup_MouseUp();

    // --- the key exercise (frmIntoKeys.cpp) ---
    void mnuRicTasto_Click();
    void cmdRicTasto_Click();
    void lblSceltaTasti_Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildMenus(QMenu*& exercises);
    void buildToolbar();
    void buildScores();
    void buildKeyboard();
    void connectPitchControls();
    void connectChordControls();
    void connectTonalityControls();
    // Buttons 1..6 switch exercises, only while the exercise menu is enabled.
    void switchFromToolbar(int toolButton, QAction* item);
    // Asks for this exercise and none of the others, as the next activation reads them.
    void selectExercise(bool WindowState::*selected);
    // Hides the five exercises' frames and the pitch exercise's buttons and tools over them.
    void hideExerciseFrames();
    // The common part of a switch-in: range marks cleared, only `frame` shown, only `request`
    // selected, and the exercise's help topic.
    void showExerciseFrame(QWidget* frame, bool WindowState::*request, int helpContext);
    // A start button reads "Stop" in the prompt line's colour while its exercise runs.
    void showStartStop(QPushButton* button, bool running);
    void copyMainWindowTips();
    void releaseKeysHeldElsewhere();
    void leaveWindow();

    // IntoScreen
    void showStep(StepPrompt prompt) override;
    StepPrompt shownStep() const override;
    void showRangeMark(int key, bool shown) override;
    void clearRangeMarks() override;
    void lightKey(int note, bool lit) override;
    void clearKeyHighlights() override;
    void resetScores() override;
    void countAnswer(bool right) override;
    void setExerciseMenuEnabled(bool enabled) override;
    void showCloseButton(bool shown) override;
    void enableCloseButton(bool enabled) override;

    // PitchView
    void setCountColour(bool right, const QColor& colour) override;
    void showStartButton(bool shown) override;
    void focusStartButton() override;
    bool isRunning() const override;
    void showRunning(bool running) override;
    void showResetButton(bool shown) override;
    void showQuestionTools(bool shown) override;
    bool answerShown() const override;
    void showAnswer(bool shown, const QString& name) override;
    void showNoteName(const QString& name) override;
    void showMode(int mode) override;
    void showWhiteKeysOnly(bool whiteKeysOnly) override;

    // IntervalView (frmIntoIntervals.cpp)
    void connectIntervalControls();
    void showIntervalStop(bool stop) override;
    void showPlayMode(const QString& sign, const QString& tip) override;
    void showSizeEnabled(int size, bool enabled) override;
    void showIntervalAnswer(bool shown) override;
    void showPairNames(const QString& lower, const QString& upper) override;
    void markSize(int size, bool asked) override;
    void showRootChoice(bool variable) override;
    void showFixedRootName(const QString& name) override;
    void showRootSpanNames(const QString& lowest, const QString& highest) override;

    // KeyView (frmIntoKeys.cpp)
    void connectKeyControls();
    void showKeyExerciseTitle() override;
    void showKeyPrompt(const QString& prompt) override;
    void showKeyStop(bool stop) override;
    void showWhiteKeysChoice(bool whiteKeysOnly) override;

    // ChordView
    void showChordStartButton(bool shown) override;
    bool chordRunning() const override;
    void showChordRunning(bool running) override;
    void showChordResetButton(bool shown) override;
    void showChordTypeEnabled(int type, bool enabled) override;
    void showChordTypeAsked(int type, bool asked) override;
    void showChordKeysShown(bool shown) override;

    // TonalityView
    bool tonalityRunning() const override;
    void showTonalityRunning(bool running) override;
    void enableTonalityStart(bool enabled) override;
    void showTonalityIncluded(int key, bool included) override;
    void showTonalityAsked(int key, bool asked) override;
    void showTonalityAnswerToggle(bool shown) override;
    void repaintScores() override;

    AppContext& ctx;
    PitchExercise pitch;
    ChordExercise chord;
    TonalityExercise tonality;
    IntervalExercise intervalExercise;
    KeyExercise keyExercise;
    KeyboardPiano piano;

    // The note of the computer keyboard's Z: 36, 48 or 60.
    int KeyboardBaseNote = 48;
    // Keys let go of while another window had the keyboard: they sound until this window is
    // active again.
    std::set<int> keysReleasedElsewhere;
    StepPrompt stepShown = StepPrompt::None;
    QColor CloseButtonColor;
    qint64 correctCount = 0;
    qint64 wrongCount = 0;

    // The tonality boxes' colours for major and minor keys.
    QColor MajorBoxColor;
    QColor MinorBoxColor;

    // controls
    DesignCanvas* canvas = nullptr;
    QMenu* Esercizio = nullptr;
    QAction* mnuNotA = nullptr;
    QAction* mnuRint = nullptr;
    QAction* mnuRicTa = nullptr;
    QAction* mnuRicTo = nullptr;
    QAction* mnuRicTasto = nullptr;
    QAction* mnuNotLat = nullptr;
    QAction* mnuNotAnglo = nullptr;
    ImageToolbar* toolbar = nullptr;
    QPushButton* cmdEsci = nullptr;
    QLabel* lblStep = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* txtResatte = nullptr;
    QLabel* txtRerrate = nullptr;
    QLabel* lblPerc = nullptr;
    QLabel* lblOk = nullptr;
    QLabel* lblKo = nullptr;
    PianoKeyboard* keyboard = nullptr;
    std::array<QLabel*, 60> lbr{};
    PitchControls pitchControls;
    IntervalControls intervals;
    KeyControls keys;
    ChordControls chords;
    TonalityControls tonalities;
};
