#pragma once

#include "ui/Form.h"

#include <QDialog>

class ClickLabel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct AppContext;
struct MetronomeState;

// The metronome set-up: the percussion key of each accent letter, preset and custom
// patterns with their time signature, and a test that plays the pattern once.
// Everything chosen is stored in the metronome variables when the window closes.
class frmConfMetro : public Form<QDialog> {
    Q_OBJECT
public:
    explicit frmConfMetro(AppContext& context, QWidget* parent = nullptr);

    void Form_Load();
    void Form_Unload(int& cancel) override;

    void InstrA_Click();
    void InstrB1_Click();
    void InstrC_Click();
    void lblA_Click();
    void lblB1_Click();
    void lblC_Click();
    void PreviewPercussion(int key);
    void seqPreset_Click();
    void txtPattern_KeyPress(int& keyAscii);
    void cmdTest_Click();
    void cmdOk_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();

    AppContext& ctx;
    MetronomeState& metronome;
    bool loading = false;

    QComboBox* InstrA;
    QComboBox* InstrB1;
    QComboBox* InstrC;
    ClickLabel* lblA;
    ClickLabel* lblB1;
    ClickLabel* lblC;
    QComboBox* seqPreset;
    QLineEdit* txtPattern;
    QLineEdit* txtTempo;
    QPushButton* cmdTest;
    QPushButton* cmdOk;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPlainTextEdit* Text1;
    QFrame* Shape1;
};
