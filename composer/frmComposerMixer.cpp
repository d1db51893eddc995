/*
 * Connects the four voices' volume bars and labels. Soloing, mute cycling and reset each produce a
 * full set of bar values that setVoiceBars applies, and each bar's change updates its level
 * caption.
 */
#include "composer/frmComposer.h"

#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"

#include <QScrollBar>

void frmComposer::wireMixer()
{
    for (int v = 0; v < VoiceCount; ++v) {
        connect(Vol[v], &QScrollBar::valueChanged, this, [this, v] { Vol_Change(v); });
        connect(lblVol[v], &ClickLabel::clicked, this, [this, v] { lblVol_Click(v); });
        control_events::OnDoubleClick(lblVol[v], [this, v] { lblVol_DblClick(v); });
        connect(lblMuteC[v], &ClickLabel::clicked, this, [this, v] { lblMuteC_Click(v); });
    }
}

void frmComposer::Vol_Change(int Index)
{
    lblVol[Index]->setText(LevelCaption(Vol[Index]->value()));
}

void frmComposer::lblVol_Click(int Index)
{
    setVoiceBars(SoloBars(VoiceIndex(Index)));
}

void frmComposer::lblVol_DblClick(int)
{
    ResetVoiceVolumes();
}

void frmComposer::lblMuteC_Click(int Index)
{
    // muteCycles keeps its own state between clicks, so repeated clicks on one voice step through
    // its cycle.
    setVoiceBars(muteCycles.step(VoiceIndex(Index)));
}

void frmComposer::ResetVoiceVolumes()
{
    setVoiceBars(muteCycles.reset());
}

// In the order soprano, contralto, tenore, basso; each bar that moves shows its new level.
void frmComposer::setVoiceBars(const VoiceBars& bars)
{
    for (int v = 0; v < VoiceCount; ++v)
        Vol[v]->setValue(bars[v]);
}
