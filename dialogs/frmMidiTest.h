#pragma once

#include "ui/Form.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
struct AppContext;

// The MIDI device dialog: lists the system's MIDI outputs, switches the program's output to
// the one clicked, sounds a test note and changes the main instrument.
class frmMidiTest : public Form<QDialog> {
    Q_OBJECT
public:
    explicit frmMidiTest(AppContext& context, QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void LstMidiDev_Click();
    void InstrS_Change();
    void cmdTest_Click();
    void cmdOff_Click();
    void cmdChiudi_Click();

private:
    void buildControls();
    void listDevices();
    void showInstrument(int program);

    AppContext& ctx;
    QListWidget* LstMidiDev;
    QLabel* lblDevID;
    QLabel* Label1;
    QScrollBar* InstrS;
    QLabel* Label2;
    QLabel* lblInstr;
    QPushButton* cmdTest;
    QPushButton* cmdOff;
    QPushButton* cmdChiudi;
};
