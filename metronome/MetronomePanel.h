#pragma once

#include "metronome/Metronome.h"
#include "ui/DesignCanvas.h"

#include <QColor>

#include <array>

class ClickLabel;
class QLabel;
class QPushButton;
class QScrollBar;
struct AppContext;

// What the metronome panel does to the window that carries it.
class MetronomeHost {
public:
    virtual ~MetronomeHost() = default;
    // Disables the window's menus File, Exercises, Resources and Options and its exit
    // label while the metronome runs; enables them again when it stops.
    virtual void LockMenusForMetronome(bool locked) = 0;
    virtual void SetHelpContext(int context) = 0;
    // The start/stop button's colour while running (the answer buttons') and when stopped
    // (the exit label's).
    virtual QColor RunningButtonColour() const = 0;
    virtual QColor StoppedButtonColour() const = 0;
};

// The metronome panel `frmMetro`: tempo, ×1/×2, time signature, volume, twenty beat lights
// and the start/stop button whose click runs the beat loop until the next click.
class MetronomePanel : public DesignCanvas, public BeatLights {
    Q_OBJECT
public:
    static constexpr int LightCount = 20;
    static constexpr int PanelHelpContext = 8;
    static constexpr int WindowHelpContext = 2;

    MetronomePanel(AppContext& context, MetronomeHost& host, QWidget* parent = nullptr);

    // The metronome's defaults, set each time the main window loads: the panel hidden,
    // tempo 60 ×1, "2/4" with the pattern "ab" and its two grey lights.
    void LoadMetronomeDefaults();
    // lblX12's tooltip by its caption, in the language texts last applied.
    void UpdateTempoTip();

    void mnuMetro_Click();
    void lblCloseMetro_Click();
    void cmdSSmetro_Click();
    void LockUiForMetronome();
    void StopMetronome();
    void ShowPulseLights(const QString& pattern);
    void lblTs_Click();
    void MetroTempoS_Change();
    void MetroVol_Change();
    void lblX12_Click();
    void cmdSetup_Click();

    void ClearPulseLights() override;
    void LightPulse(int index, int colour) override;

private:
    void buildControls();
    void greyAndHideLights();
    void takeTempo();

    AppContext& ctx;
    MetronomeHost& host;

    QWidget* BgMetro;
    QLabel* frmMetroC;
    QPushButton* cmdSSmetro;
    QPushButton* cmdSetup;
    QScrollBar* MetroTempoS;
    QLabel* lblTempo;
    ClickLabel* lblX12;
    ClickLabel* lblTs;
    QLabel* Label2;
    QScrollBar* MetroVol;
    QLabel* Label1;
    std::array<QLabel*, LightCount> lblPuls;
    ClickLabel* lblCloseMetro;
    QLabel* Label3;
};
