/*
 * Declares the interval exercise's control set and the function that builds it. The struct holds
 * plain pointers, which stay null until BuildIntervalFrame fills them. The widgets themselves
 * belong to their Qt parents.
 */
#pragma once

#include <array>

class ClickLabel;
class IntoControls;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

// The interval exercise's controls, all in the frame FrmIntervalli.
struct IntervalControls {
    QFrame* FrmIntervalli = nullptr;
    std::array<ClickLabel*, 14> LblSemi{}; // answer buttons, sizes 0..13
    std::array<ClickLabel*, 14> Il{}; // enable bar
    // Slots for sizes and degrees that have no name stay null.
    std::array<QLabel*, 25> Label4{}; // interval names
    QLabel* Label5 = nullptr;
    QPushButton* CmdIntStart = nullptr;
    ClickLabel* lblRipInt = nullptr;
    ClickLabel* lblIntSh = nullptr;
    QLabel* lblNi = nullptr;
    QLabel* lblNs = nullptr;
    ClickLabel* Label7 = nullptr;
    ClickLabel* lblModo = nullptr;
    ClickLabel* lblFv = nullptr;
    QScrollBar* SelIntRoot = nullptr;
    QLabel* IntRoot = nullptr;
    QFrame* frmRifVar = nullptr;
    QScrollBar* RifInf = nullptr;
    QScrollBar* RifSup = nullptr;
    ClickLabel* lblRifInf = nullptr;
    ClickLabel* lblRifSup = nullptr;
};

IntervalControls BuildIntervalFrame(IntoControls& make);
