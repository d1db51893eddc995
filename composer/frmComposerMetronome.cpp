/*
 * Runs the metronome panel. lblTs switches it on and off, the two combo boxes set the beats per
 * bar and the beat unit, and the scroll bar picks the starting beat. The results are kept in
 * LastBeatIndex, BarAccents, BeatUnit and StartBeatIndex, which playbackSettings reads when a
 * playback starts.
 */
#include "composer/frmComposer.h"

#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>

namespace {

const QString OnCaption = QStringLiteral("On");
const QString OffCaption = QStringLiteral("Off");

} // namespace

void frmComposer::wireMetronome()
{
    connect(lblTs, &ClickLabel::clicked, this, &frmComposer::lblTs_Click);
    connect(Pulsazioni, &QComboBox::currentTextChanged, this, &frmComposer::Pulsazioni_Click);
    connect(DurataPulsazioni, &QComboBox::currentTextChanged, this, &frmComposer::DurataPulsazioni_Click);
    connect(InizioPuls, &QScrollBar::valueChanged, this, &frmComposer::InizioPuls_Change);
    control_events::OnDoubleClick(Label6, [this] { Label6_DblClick(); });
}

void frmComposer::lblTs_Click()
{
    // Any caption other than On or Off leaves everything unchanged.
    if (lblTs->text() == OffCaption) {
        lblTs->setText(OnCaption);
        MetroOn = true;
        frMetro->show();
        showMetronomeSwitch(true);
    } else if (lblTs->text() == OnCaption) {
        lblTs->setText(OffCaption);
        MetroOn = false;
        frMetro->hide();
        lblDebug->hide();
        showMetronomeSwitch(false);
    }
}

void frmComposer::showMetronomeSwitch(bool on)
{
    SetBackColour(lblTs, on ? QColor(0, 255, 0) : QColor(255, 0, 0));
    SetForeColour(lblTs, on ? QColor(0, 0, 255) : QColor(255, 255, 255));
}

// The start beat can be any beat of the bar and no other: its bar offers 1 to the number of
// beats, from the window's load on.
void frmComposer::Pulsazioni_Click()
{
    if (const std::optional<BarOfBeats> bar = BarOfBeatsFor(Pulsazioni->currentText())) {
        LastBeatIndex = bar->LastBeatIndex;
        BarAccents = bar->BarAccents;
        // The scroll bar's top value is LastBeatIndex + 1, so a LastBeatIndex of 3 allows a start
        // beat of up to 4.
        InizioPuls->setMaximum(bar->LastBeatIndex + 1);
    }
    // Even a beat count that cannot be read resets the start beat to the first beat.
    InizioPuls->setValue(1);
    LblInizioPuls->setText(QStringLiteral("1"));
    StartBeatIndex = 0;
}

void frmComposer::DurataPulsazioni_Click()
{
    if (const std::optional<double> unit = BeatUnitFor(DurataPulsazioni->currentText()))
        BeatUnit = *unit;
}

void frmComposer::InizioPuls_Change()
{
    LblInizioPuls->setText(QString::number(InizioPuls->value()));
    // The 1-based beat shown on screen becomes a 0-based index, so beat 1 gives 0.
    StartBeatIndex = InizioPuls->value() - 1;
}

void frmComposer::Label6_DblClick()
{
    // The click counter can only be toggled while the metronome panel is showing.
    if (!frMetro->isHidden())
        lblDebug->setVisible(lblDebug->isHidden());
}
