#include "composer/frmComposer.h"

// Choosing the active voice and the voices' instruments is not wired yet: the voice labels,
// the instrument menus and the instrument picture do nothing.

void frmComposer::VoceAttiva_Click(int)
{
}

void frmComposer::SceltaStrum(int)
{
}

void frmComposer::mnuSs_Click()
{
}

void frmComposer::mnuPiano_Click()
{
}

void frmComposer::mnuOrgano_Click()
{
}

void frmComposer::mnuSsCont_Click()
{
    mnuSs_Click();
}

void frmComposer::pictCi_Click()
{
    mnuSs_Click();
}

void frmComposer::mnuPianoCont_Click()
{
    mnuPiano_Click();
}

void frmComposer::mnuOrganoCont_Click()
{
    mnuOrgano_Click();
}
