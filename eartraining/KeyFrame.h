#pragma once

class ClickLabel;
class IntoControls;
class QFrame;
class QLabel;
class QPushButton;

// The key exercise's controls, in the frame frmRicTasto.
struct KeyControls {
    QFrame* frmRicTasto = nullptr;
    QPushButton* cmdRicTasto = nullptr;
    ClickLabel* lblSceltaTasti = nullptr;
    // The choice's shadow, never changed.
    QLabel* Label8 = nullptr;
};

KeyControls BuildKeyFrame(IntoControls& make);
