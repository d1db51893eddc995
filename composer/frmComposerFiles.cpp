#include "composer/frmComposer.h"

// Melody files and the browser are not wired yet: opening, saving and the floppy transfer
// do nothing. Each context-menu item does what its File-menu twin does.

void frmComposer::mnuApri_Click()
{
}

void frmComposer::mnuSalva_Click()
{
}

void frmComposer::mnuSaveAs_Click()
{
}

void frmComposer::mnuSalvaA_Click()
{
}

void frmComposer::mnuCopyFromA_Click()
{
}

void frmComposer::mnuApriCont_Click()
{
    mnuApri_Click();
}

void frmComposer::mnuSalvaCont_Click()
{
    mnuSalva_Click();
}

void frmComposer::mnuSaveAsCont_Click()
{
    mnuSaveAs_Click();
}

void frmComposer::mnucSalvaA_Click()
{
    mnuSalvaA_Click();
}

void frmComposer::mnucCopyFromA_Click()
{
    mnuCopyFromA_Click();
}
