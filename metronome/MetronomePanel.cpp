/*
 * Builds the metronome panel on a design-unit canvas and keeps the shared metronome settings in
 * step with its controls. The tempo bar and the ×1/×2 label set the tempo, the volume bar sets the
 * velocity, and the time-signature label steps through the cycle and its pattern. Start/stop sets
 * MetronomeRunning and then runs the beat loop inside the click handler, passing the panel itself
 * as the BeatLights. Because the loop pumps events, the stopping click arrives while that call is
 * still active. Menus, set-up and close stay locked for as long as it runs.
 */
#include "metronome/MetronomePanel.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "metronome/Accents.h"
#include "metronome/frmConfMetro.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/NamedControl.h"
#include "ui/ReversedScrollBar.h"
#include "ui/WindowLooks.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// The canvas size that every placement below is given in.
constexpr double DesignWidth = 3240;
constexpr double DesignHeight = 1440;

// Colours are written as 0xBBGGRR and turned into QColor by ColorFromBgr, like the accent colours.
constexpr int StartButtonBgr = 0x80FF80;
constexpr int SetupButtonBgr = 0xFF8080;
constexpr int CloseLabelBgr = 0xC0C0FF;

constexpr int DefaultTempo = 60;
constexpr int MaximumVelocity = 127;

} // namespace

MetronomePanel::MetronomePanel(AppContext& context, MetronomeHost& metronomeHost, QWidget* parent)
    : DesignCanvas(DesignWidth, DesignHeight, parent)
    , ctx(context)
    , host(metronomeHost)
{
    setObjectName(QStringLiteral("frmMetro"));
    setAccessibleName(QStringLiteral("Metronomo"));
    buildControls();
}

void MetronomePanel::buildControls()
{
    BgMetro = named(new QWidget(this), "BgMetro");
    // Made first so that, as the earliest sibling, it stacks under every later control.
    place(BgMetro, 0, 0, DesignWidth, DesignHeight);

    frmMetroC = named(new QLabel(QStringLiteral("Label3"), this), "frmMetroC");
    QFont bold = frmMetroC->font();
    bold.setBold(true);
    frmMetroC->setFont(bold);
    place(frmMetroC, 285, 60, 2400, 270);

    // Each shadow is made before the control it lies under.
    Label3 = named(new QLabel(this), "Label3");
    SetBackColour(Label3, Qt::black);
    // The shadow sits 45 units left of and 45 below the close label, whose rectangle starts at
    // 2880, 60.
    place(Label3, 2835, 105, 240, 240);
    lblCloseMetro = named(new ClickLabel(QStringLiteral("x"), this), "lblCloseMetro");
    lblCloseMetro->setAlignment(Qt::AlignCenter);
    lblCloseMetro->setToolTip(QStringLiteral("Chiudi"));
    SetBackColour(lblCloseMetro, ColorFromBgr(CloseLabelBgr));
    place(lblCloseMetro, 2880, 60, 240, 240);

    cmdSSmetro = named(new QPushButton(QStringLiteral("S"), this), "cmdSSmetro");
    cmdSSmetro->setToolTip(QStringLiteral(" Start / Stop "));
    SetBackColour(cmdSSmetro, ColorFromBgr(StartButtonBgr));
    place(cmdSSmetro, 285, 375, 450, 270);
    cmdSetup = named(new QPushButton(QStringLiteral("C"), this), "cmdSetup");
    cmdSetup->setToolTip(QStringLiteral("Configurazione personalizzata"));
    SetBackColour(cmdSetup, ColorFromBgr(SetupButtonBgr));
    place(cmdSetup, 780, 375, 450, 270);

    // Tempo and ×1/×2 keep to the room their widest values take ("400", "x2"), leaving the
    // time signature room for the five characters the set-up lets be typed.
    lblTempo = named(new QLabel(QString::number(DefaultTempo), this), "lblTempo");
    lblTempo->setAlignment(Qt::AlignCenter);
    lblTempo->setFont(bold);
    place(lblTempo, 1260, 375, 420, 270);
    lblX12 = named(new ClickLabel(QStringLiteral("x1"), this), "lblX12");
    lblX12->setAlignment(Qt::AlignCenter);
    lblX12->setToolTip(QStringLiteral("Clicca per raddoppiare la velocità"));
    place(lblX12, 1680, 375, 330, 270);

    const QString timeSignatureTip = QStringLiteral("Clicca per scegliere il tempo");
    const QRectF timeSignature(2100, 375, 660, 270);
    Label2 = named(new QLabel(QStringLiteral(" "), this), "Label2");
    Label2->setToolTip(timeSignatureTip);
    SetBackColour(Label2, Qt::black);
    // The time signature works the same way: the black label is lblTs's rectangle moved 45 left
    // and 60 down, and it is made before lblTs so it lies beneath.
    setDesignRect(Label2, timeSignature.translated(-45, 60));
    lblTs = named(new ClickLabel(QStringLiteral("2/4"), this), "lblTs");
    lblTs->setAlignment(Qt::AlignCenter);
    lblTs->setToolTip(timeSignatureTip);
    lblTs->setFont(bold);
    SetBackColour(lblTs, ColorFromBgr(accent_colour::Red));
    SetForeColour(lblTs, Qt::white);
    setDesignRect(lblTs, timeSignature);

    // Twenty lights 120 wide from 285: light 19 runs from 2565 to 2685, the right edge of the
    // tempo bar below (285 + 2400).
    for (int i = 0; i < LightCount; ++i) {
        auto* light = named(new QLabel(QStringLiteral(" "), this), "lblPuls", i);
        light->setFrameShape(QFrame::Box);
        place(light, 285 + 120 * i, 690, 120, 165);
        lblPuls[i] = light;
    }

    MetroTempoS = named(new QScrollBar(this), "MetroTempoS");
    MetroTempoS->setOrientation(Qt::Horizontal);
    MetroTempoS->setRange(20, 200);
    MetroTempoS->setValue(DefaultTempo);
    place(MetroTempoS, 285, 975, 2400, 255);

    // Loudest at the top; the velocity is taken when the thumb is let go.
    MetroVol = named(new ReversedScrollBar(Qt::Vertical, this), "MetroVol");
    MetroVol->setRange(0, MaximumVelocity);
    MetroVol->setTracking(false);
    MetroVol->setValue(MaximumVelocity);
    place(MetroVol, 2880, 375, 240, 735);
    Label1 = named(new QLabel(QStringLiteral(" V"), this), "Label1");
    Label1->setToolTip(QStringLiteral(" Volume "));
    Label1->setFont(bold);
    place(Label1, 2880, 1125, 240, 240);

    connect(lblCloseMetro, &ClickLabel::clicked, this, &MetronomePanel::lblCloseMetro_Click);
    connect(cmdSSmetro, &QPushButton::clicked, this, &MetronomePanel::cmdSSmetro_Click);
    connect(cmdSetup, &QPushButton::clicked, this, &MetronomePanel::cmdSetup_Click);
    connect(lblX12, &ClickLabel::clicked, this, &MetronomePanel::lblX12_Click);
    connect(lblTs, &ClickLabel::clicked, this, &MetronomePanel::lblTs_Click);
    // The tempo bar tracks while dragged, so every step updates the tempo at once.
    connect(MetroTempoS, &QScrollBar::valueChanged, this, &MetronomePanel::MetroTempoS_Change);
    connect(MetroVol, &QScrollBar::valueChanged, this, &MetronomePanel::MetroVol_Change);
}

void MetronomePanel::LoadMetronomeDefaults()
{
    MetronomeState& metronome = ctx.state.metronome;
    MetronomeSettings& settings = metronome.settings;
    settings.MetronomeVelocity = MaximumVelocity;
    // Keys 76, 85 and 33 are items 8, 9 and 1 of the set-up dialog's lists for a, b and c, so the
    // stored positions and keys agree when it opens.
    settings.AccentKeyA = 76;
    settings.AccentKeyB = 85;
    settings.AccentKeyC = 33;
    metronome.AccentListIndexA = 8;
    metronome.AccentListIndexB = 9;
    metronome.AccentListIndexC = 1;
    settings.TempoMultiplier = 1;
    settings.AccentPattern = QStringLiteral("ab");
    settings.TimeSignature = QStringLiteral("2/4");
    // Reads the scroll bar's current value rather than a fixed 60, and shows it times the
    // multiplier just set to 1.
    takeTempo();
    hide();
    DrawGradient(BgMetro, 202, 143, 85, 234, 213, 165, QStringLiteral("ds"), QStringLiteral("i"));
    // All twenty lights go grey and hidden; only the first two come back for "ab".
    greyAndHideLights();
    ShowPulseLights(settings.AccentPattern);
}

void MetronomePanel::UpdateTempoTip()
{
    const MessageTexts& texts = ctx.state.language.Texts;
    lblX12->setToolTip(lblX12->text() == QLatin1String("x1") ? texts.TempoX1Tip : texts.TempoX2Tip);
}

void MetronomePanel::mnuMetro_Click()
{
    host.SetHelpContext(PanelHelpContext);
    show();
    UpdateTempoTip();
    cmdSSmetro->setFocus();
}

void MetronomePanel::lblCloseMetro_Click()
{
    host.SetHelpContext(WindowHelpContext);
    hide();
}

void MetronomePanel::cmdSSmetro_Click()
{
    MetronomeState& metronome = ctx.state.metronome;
    // A second click arrives while the first click's RunMetronome is still pumping events.
    // Clearing the flag here makes that loop leave at its next check, and the outer call then
    // releases the keys and greys the lights.
    if (metronome.MetronomeRunning) {
        StopMetronome();
        return;
    }
    // Must come before RunMetronome: it sets MetronomeRunning, and the loop ends at once while
    // that flag is false.
    LockUiForMetronome();
    // The set-up dialog may have changed the time signature since lblTs was last set.
    lblTs->setText(metronome.settings.TimeSignature);
    greyAndHideLights();
    ShowPulseLights(metronome.settings.AccentPattern);
    // Does not return until a stop click clears MetronomeRunning or the accent pattern is empty.
    RunMetronome(ctx, *this, metronome);
}

void MetronomePanel::LockUiForMetronome()
{
    host.LockMenusForMetronome(true);
    cmdSetup->setEnabled(false);
    lblCloseMetro->setEnabled(false);
    SetBackColour(cmdSSmetro, host.RunningButtonColour());
    ctx.state.metronome.MetronomeRunning = true;
}

void MetronomePanel::StopMetronome()
{
    cmdSetup->setEnabled(true);
    lblCloseMetro->setEnabled(true);
    ctx.state.metronome.MetronomeRunning = false;
    SetBackColour(cmdSSmetro, host.StoppedButtonColour());
    host.LockMenusForMetronome(false);
}

void MetronomePanel::ClearPulseLights()
{
    // Only the colour changes; which lights are visible stays as ShowPulseLights left it.
    for (QLabel* light : lblPuls)
        SetBackColour(light, ColorFromBgr(accent_colour::IdleGrey));
}

void MetronomePanel::LightPulse(int index, int colour)
{
    // Indexes outside the twenty lights are ignored, so such a beat still sounds but lights
    // nothing.
    if (index >= 0 && index < LightCount)
        SetBackColour(lblPuls[index], ColorFromBgr(colour));
}

void MetronomePanel::greyAndHideLights()
{
    for (QLabel* light : lblPuls) {
        SetBackColour(light, ColorFromBgr(accent_colour::IdleGrey));
        light->hide();
    }
}

void MetronomePanel::ShowPulseLights(const QString& pattern)
{
    // One light per letter, up to twenty: "abbcbb" shows lights 0 to 5.
    const int shown = std::min<int>(pattern.size(), LightCount);
    for (int i = 0; i < shown; ++i) {
        SetBackColour(lblPuls[i], ColorFromBgr(accent_colour::IdleGrey));
        lblPuls[i]->show();
    }
}

void MetronomePanel::lblTs_Click()
{
    MetronomeState& metronome = ctx.state.metronome;
    if (metronome.MetronomeRunning)
        return;
    greyAndHideLights();
    // The next step follows the caption on show: "4/4" gives "6/8" with "abbcbb", while a caption
    // from the set-up such as "5/4", or "P.", leads back to "2/4" with "ab". Both the settings'
    // time signature and pattern are replaced, so a custom pattern is dropped.
    const TimeSignatureStep next = NextTimeSignature(lblTs->text());
    lblTs->setText(next.caption);
    metronome.settings.TimeSignature = next.caption;
    metronome.settings.AccentPattern = next.pattern;
    ShowPulseLights(next.pattern);
}

// A running loop takes the new period at its next beat.
void MetronomePanel::takeTempo()
{
    MetronomeSettings& settings = ctx.state.metronome.settings;
    // Tempo is stored without the multiplier; only the caption shows the product, so 120 at ×2
    // shows 240.
    settings.Tempo = MetroTempoS->value();
    lblTempo->setText(QString::number(settings.TempoMultiplier * settings.Tempo));
}

void MetronomePanel::MetroTempoS_Change()
{
    takeTempo();
}

void MetronomePanel::MetroVol_Change()
{
    ctx.state.metronome.settings.MetronomeVelocity = MetroVol->value();
}

void MetronomePanel::lblX12_Click()
{
    // The caption is the only record of the ×1/×2 state; a click flips it and the multiplier
    // together.
    const bool doubling = lblX12->text() == QLatin1String("x1");
    lblX12->setText(doubling ? QStringLiteral("x2") : QStringLiteral("x1"));
    ctx.state.metronome.settings.TempoMultiplier = doubling ? 2 : 1;
    UpdateTempoTip();
    takeTempo();
}

void MetronomePanel::cmdSetup_Click()
{
    // A modal dialog on the stack: Form_Load fills it from the shared state, and exec() then
    // blocks until it closes.
    frmConfMetro setup(ctx);
    setup.Form_Load();
    setup.exec();
}
