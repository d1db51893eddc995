#pragma once

#include "ui/Form.h"

#include <QDialog>

#include <array>

struct AppContext;
class ComposerForChooser;
class DesignCanvas;
class EarTrainingForChooser;
class QFrame;
class QLabel;
class QListWidget;

// The instrument chooser: a small round-cornered window listing the 128 General MIDI
// instruments. A choice takes effect at once for the window it was opened for: the main
// instrument, the ear-training instrument or the active voice of the composer, whose voice
// panel and play button it then shows as well. Like every form of the program it is made
// afresh for each opening and shown modally.
class frmStrum : public Form<QDialog> {
    Q_OBJECT
public:
    explicit frmStrum(AppContext& context, QWidget* parent = nullptr);

    // Cuts the window to its rounded shape.
    void RitagliaForm();
    void Form_Load();
    void Form_KeyDown(int keyCode, int shift);
    // The left button (1) on the background drags the window.
    void Form_MouseDown(int button, int shift, double x, double y);
    void Form_MouseMove();
    void Form_Unload(int& cancel) override;
    void List1_Click();
    void List1_MouseMove();
    void cmdTest_Click();
    void cmdTest_MouseMove();
    void cmdEsci_Click();
    void cmdEsci_MouseMove();
    void cmdPlaySstru_Click();
    void cmdPlaySstru_MouseMove();
    void VoceAttiva_Click(int Index);
    void bgVoci_MouseMove();
    void Image1_MouseMove();

    // The composer's playback has ended: the play label reads "Play" again.
    void ShowPlaybackEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Mode { Main, EarTraining, Composer };
    Mode mode() const;
    ComposerForChooser* composer() const;
    EarTrainingForChooser* earTraining() const;

    void buildControls();
    void placeBesideOpener();
    void showVoicePanel();
    void selectInstrument(int program);
    void showTestBorder(bool on);
    // Puts the named control's hover look off when it is the one showing it.
    void switchOffLook(const char* controlName);

    AppContext& ctx;
    DesignCanvas* canvas = nullptr;
    QListWidget* List1 = nullptr;
    QFrame* cmdTest = nullptr;
    QWidget* cmdEscibg = nullptr;
    QLabel* cmdEsci = nullptr;
    QFrame* frmVoci = nullptr;
    QWidget* cmdPlaybg = nullptr;
    QLabel* cmdPlaySstru = nullptr;
    QWidget* bgVoci = nullptr;
    std::array<QLabel*, 4> VoceAttiva{};
    QLabel* lblVoceAttiva = nullptr;
    QWidget* Image1 = nullptr;
};
