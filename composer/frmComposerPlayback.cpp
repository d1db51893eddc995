#include "composer/frmComposer.h"

// Playing the melody is not wired yet: Play, its keys and the delayed start do nothing.

void frmComposer::cmdPlay_Click()
{
}

void frmComposer::mnuPlayRitardo_Click()
{
}
