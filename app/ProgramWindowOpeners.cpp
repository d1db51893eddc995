/*
 * Each opener builds its window on the stack and blocks in exec until it closes, when it is
 * destroyed.
 */
#include "app/ProgramWindowOpeners.h"

#include "composer/frmComposer.h"
#include "eartraining/frmInto.h"

void ProgramWindowOpeners::openEarTraining(AppContext& ctx)
{
    frmInto window(ctx);
    window.exec();
}

void ProgramWindowOpeners::openComposer(AppContext& ctx)
{
    frmComposer composer(ctx);
    composer.exec();
}
