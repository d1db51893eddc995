/*
 * Catalogue entry "frmcopyfroma": the window caption at id 375, then three captions at 376 to 378.
 */
#include "services/EarTrainingAndComposerTexts.h"

using namespace language_catalogue;

WindowTexts frmCopyFromATexts()
{
    Ids ids;
    ids[375] = {windowCaption()};
    addControls(ids, 376, {"Label1", "cmdCopia", "cmdChiudi"}, caption);
    return {QStringLiteral("frmcopyfroma"), ids};
}
