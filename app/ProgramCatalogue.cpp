/*
 * Gathers every window's text tables into one language catalogue, with the main reading window's
 * texts first.
 */
#include "app/ProgramCatalogue.h"

#include "composer/frmComposerTexts.h"
#include "dialogs/frmAboutTexts.h"
#include "dialogs/frmMidiTestTexts.h"
#include "dialogs/frmOptionsTexts.h"
#include "eartraining/frmIntoTexts.h"
#include "metronome/frmConfMetroTexts.h"
#include "reading/TRmainFTexts.h"
#include "services/EarTrainingAndComposerTexts.h"

const LanguageCatalogue& ProgramCatalogue()
{
    // Built on the first call only, C++ making that initialisation thread-safe; later calls return
    // this same object.
    static const LanguageCatalogue catalogue{{
        TRmainFTexts(),
        frmConfMetroTexts(),
        frmMidiTestTexts(),
        frmAboutTexts(),
        frmOptionsTexts(),
        frmIntoTexts(),
        frmComposerTexts(),
        frmCopyFromATexts(),
    }};
    return catalogue;
}
