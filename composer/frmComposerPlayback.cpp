#include "composer/frmComposer.h"

// Playing the melody is not wired yet: Play, its keys, the delayed start and the one-element
// play of step mode do nothing.

void frmComposer::cmdPlay_Click()
{
}

void frmComposer::mnuPlayRitardo_Click()
{
}

void frmComposer::PlayMelody(int, int, bool)
{
}
