#pragma once

#include "metronome/MetronomePanel.h"
#include "ui/Form.h"

#include <QMainWindow>

#include <array>
#include <initializer_list>
#include <optional>

struct AppContext;
struct WindowState;
class DesignCanvas;
class GrandStaff;
class ImageToolbar;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

// The main window: the note-reading trainer on the grand staff, and the menus and toolbar
// that open every other window.
class TRmainF : public Form<QMainWindow>, public MetronomeHost {
    Q_OBJECT
public:
    explicit TRmainF(AppContext& context);

    // The range of the exercise and the note on show, as staff positions.
    int Limiteinf = 0;
    int Limitesup = 0;
    int I = 0;
    // The help topic F1 and the help menu open.
    int HelpContextID = 2;

    // --- window ---
    void Form_Load();
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove();
    void Form_KeyUp(int keyCode, int shift);

    // --- menus ---
    void Esci_Click();
    void Intonazione_Click();
    void mnuRint_Click();
    void mnuRac_Click();
    void mnuRicTo_Click();
    void mnuRicTasto_Click();
    void mnuMetro_Click();
    void mnuComposer_Click();
    void mnuPromemoria_Click();
    void mnuMidiTest_Click();
    void Nominote1_Click();
    void Nominote2_Click();
    void Suono1_Click();
    void Suono2_Click();
    void mnuOrgano_Click();
    void mnuPiano_Click();
    void mnuSs_Click();
    void mnuNormale_Click();
    void mnuAutomatico_Click();
    void mnuIt_Click();
    void mnuEn_Click();
    void mnuAiuto_Click();
    void mnuVersione_Click();

    // --- toolbar, exit label and hover looks ---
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
    void ShToolbar_Click();
    void ShToolbar_MouseMove();
    void Img_MouseMove();
    void Regolo_MouseMove();
    void cmdEsci_Click();
    void cmdEsci_MouseMove();
    void lblMn_MouseMove();

    // --- grand staff ---
    void Nascondinote();
    void ShowNote(int k);
    void Mostranota();
    void SoundNote();
    void lblMn_Click();

    // --- exercise ---
    void Start_Click();
    void StopExercise();
    void JudgeAnswer(int answer);
    void pdo_Click();
    void pre_Click();
    void pmi_Click();
    void pfa_Click();
    void psol_Click();
    void pla_Click();
    void psi_Click();

    // --- automatic mode and saved settings ---
    void Slider1_Change();
    void Slider1_Scroll();
    void LoadLastSettings();

    // --- range ---
    void difficolt_Click();
    // y in twips from the ruler's top.
    void Regolo_MouseDown(int button, int shift, double x, double y);
    void SetRangeFromRuler();

    // --- the metronome panel's hold on the window ---
    void LockMenusForMetronome(bool locked) override;
    void SetHelpContext(int context) override;
    QColor RunningButtonColour() const override;
    QColor StoppedButtonColour() const override;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    class AutomaticRunWindow;

    void buildControls();
    void buildMenus();
    void buildToolbar();
    void buildStaffArea();
    void buildExerciseControls();
    void buildResults();
    void buildAutomaticControls();
    void paintGradients();
    void showEarTraining(bool WindowState::*request, std::optional<int> helpContext = std::nullopt);

    QWidget* noteControl(int k) const;
    void lockForExercise(bool locked);
    void setAnswerButtonsEnabled(bool enabled);
    void showScore(int correct, int answered);
    void endHoverLook();
    void runAutomaticExercise();
    void SaveLastSettings();
    void switchLanguage(const QString& languageCode);
    void showNoteNameStyle();

    AppContext& ctx;

    // window state
    bool ExerciseRunning = false;
    std::array<bool, 8> NoteNameFlag{}; // 1 Do ... 7 Si
    bool NoteSoundOn = false;
    bool SkipPresetFocus = false;
    bool FirstActivationPending = false;
    int CorrectCount = 0;
    int WrongCount = 0;
    int ShownCount = 0;
    QString ExerciseMode;
    // Clock readings, in seconds, at the start and end of a run.
    double ExerciseStartTime = 0;
    double ExerciseEndTime = 0;
    QString PercentText;
    // How long each note stays up in automatic mode.
    double SecondsPerNote = 0;
    float CorrectRatio = 0;
    int RulerClick1 = 0;
    int RulerClick2 = 0;
    // Set when the window has unloaded, so a run still looping inside it lets it be.
    bool Unloaded = false;

    // controls
    DesignCanvas* canvas = nullptr;
    QWidget* Img = nullptr;
    QMenu* f1 = nullptr;
    QMenu* es = nullptr;
    QMenu* Risorse = nullptr;
    QMenu* Opzioni = nullptr;
    QMenu* Suono2 = nullptr;
    QAction* Esci = nullptr;
    QAction* Intonazione = nullptr;
    QAction* mnuRint = nullptr;
    QAction* Nominote1 = nullptr;
    QAction* Nominote2 = nullptr;
    QAction* Suono1 = nullptr;
    QAction* mnuNormale = nullptr;
    QAction* mnuAutomatico = nullptr;
    ImageToolbar* toolbar = nullptr;
    QWidget* cmdEscibg = nullptr;
    QLabel* cmdEsci = nullptr;
    QComboBox* difficolt = nullptr;
    QFrame* Regolo = nullptr;
    GrandStaff* staff = nullptr;
    QLabel* lblnn = nullptr;
    QLabel* lblMn = nullptr;
    QPushButton* Start = nullptr;
    std::array<QPushButton*, 8> answerButtons{}; // 1 pdo ... 7 psi
    QWidget* bgConta = nullptr;
    QLineEdit* conta = nullptr;
    QLineEdit* er = nullptr;
    QLineEdit* PercEs = nullptr;
    QWidget* PercBg = nullptr;
    QWidget* PercMet = nullptr;
    QFrame* frmRisultati = nullptr;
    std::array<QWidget*, 5> bgRis{};
    QLabel* Lresatte = nullptr;
    QLabel* Lrerrate = nullptr;
    QLabel* Ridate = nullptr;
    QLabel* Lnmostrate = nullptr;
    QLabel* Tempoimp = nullptr;
    MetronomePanel* frmMetro = nullptr;
    QScrollBar* Slider1 = nullptr;
    QLabel* Velocita = nullptr;
    QLabel* lblAuto1 = nullptr;
    QLabel* lblAuto2 = nullptr;
    QFrame* Shape5 = nullptr;
    QFrame* Shape6 = nullptr;
};
