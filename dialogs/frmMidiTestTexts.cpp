/*
 * Lists three control captions for the MIDI dialog under the key "frmmiditest".
 */
#include "dialogs/frmMidiTestTexts.h"

using namespace language_catalogue;

WindowTexts frmMidiTestTexts()
{
    Ids ids;
    addControls(ids, 75, {"Label2", "Label1", "cmdTest"}, caption);
    return {QStringLiteral("frmmiditest"), ids};
}
