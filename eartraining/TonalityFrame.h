#pragma once

#include <array>

class ClickLabel;
class IntoControls;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The tonality exercise's controls, in the frame frmTo: the 24 key boxes (majors on the upper
// row, minors on the lower) with their include bars between the rows.
struct TonalityControls {
    QFrame* frmTo = nullptr;
    std::array<QTextEdit*, 24> T{};
    std::array<ClickLabel*, 24> lblT{};
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* cmdT = nullptr;
    ClickLabel* lblRipeti = nullptr;
    ClickLabel* lblTsh = nullptr;
};

TonalityControls BuildTonalityFrame(IntoControls& make);

// Writes the key names into the 24 boxes, in letters or in Italian.
void ShowTonalityNames(TonalityControls& controls, bool englishNames);
