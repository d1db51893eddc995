#pragma once

class ClickLabel;
class IntoControls;
class QFrame;
class QLabel;
class QPushButton;

// The pitch exercise's controls: its options frame, its start and new-range buttons, and the
// frame of question tools.
struct PitchControls {
    QFrame* frmInto2 = nullptr;
    ClickLabel* Label6 = nullptr;
    ClickLabel* lblMod = nullptr;
    ClickLabel* lblSolotb = nullptr;
    ClickLabel* lblT1 = nullptr;
    ClickLabel* lblT2 = nullptr;
    QPushButton* IntoStart = nullptr;
    QPushButton* cmdReimposta = nullptr;
    QFrame* frInto = nullptr;
    ClickLabel* lblRipInto = nullptr;
    ClickLabel* lblIntoSh = nullptr;
    QLabel* lblIntoNN = nullptr;
};

PitchControls BuildPitchFrame(IntoControls& make);
