#pragma once

#include "dialogs/ChooserHosts.h"
#include "eartraining/ChordFrame.h"
#include "eartraining/IntervalFrame.h"
#include "eartraining/KeyFrame.h"
#include "eartraining/PitchExercise.h"
#include "eartraining/PitchFrame.h"
#include "eartraining/TonalityFrame.h"
#include "services/KeyboardPiano.h"
#include "ui/Form.h"

#include <QDialog>

#include <array>
#include <set>

struct AppContext;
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
class frmInto : public Form<QDialog>, public EarTrainingForChooser, public PitchView {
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
    // Buttons 1..6 switch exercises, only while the exercise menu is enabled.
    void switchFromToolbar(int toolButton, QAction* item);
    void hideExerciseFrames();
    void copyMainWindowTips();
    void releaseKeysHeldElsewhere();
    void leaveWindow();

    // PitchView
    void showStep(StepPrompt prompt) override;
    void showRangeMark(int key, bool shown) override;
    void clearRangeMarks() override;
    void clearKeyHighlights() override;
    void resetScores() override;
    void countAnswer(bool right) override;
    void setCountColour(bool right, const QColor& colour) override;
    void setExerciseMenuEnabled(bool enabled) override;
    void showCloseButton(bool shown) override;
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

    AppContext& ctx;
    PitchExercise pitch;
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

    // The interval exercise's state as the window's load and the pitch exercise use it.
    bool IntervalRunning = false;
    int IntervalLowerNote = 0;
    int IntervalUpperNote = 0;
    int IntervalPlayMode = 0;
    int FixedRootOffset = 0;
    std::array<int, 14> IntervalExcluded{};
    // The chord-type exercise's root span is complete.
    bool ChordRangeSet = false;
    // The tonality boxes' colours for major and minor keys.
    QColor MajorBoxColor;
    QColor MinorBoxColor;
    // Which side each toggle of the other exercises shows: the fixed root, the chord's keys
    // shown, white keys only.
    bool fixedRootShown = true;
    bool chordKeysShown = true;
    bool whiteKeysChosen = true;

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
