#pragma once

#include <array>

class ClickLabel;
class IntoControls;
class QFrame;
class QPushButton;

// The chord-type exercise's controls, in the frame frmRacc.
struct ChordControls {
    QFrame* frmRacc = nullptr;
    std::array<ClickLabel*, 4> TipoAcc{}; // answers: minor, major, diminished, augmented
    std::array<ClickLabel*, 4> EsclTa{}; // enable bar
    QPushButton* ComdRacStart = nullptr;
    QPushButton* cmdRes = nullptr;
    ClickLabel* lblRipta = nullptr;
    ClickLabel* lblVt = nullptr;
    ClickLabel* lblModoVt = nullptr;
};

ChordControls BuildChordFrame(IntoControls& make);
