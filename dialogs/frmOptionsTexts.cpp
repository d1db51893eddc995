/*
 * Builds the theory card's section of the language catalogue and returns it under the name
 * frmoptions. Each catalogue id is bound to one control's caption or tooltip. The range helpers
 * give consecutive ids, one per element index: cmdSel 0 to 2 takes 85 to 87, so the next entry
 * starts at 88.
 */
#include "dialogs/frmOptionsTexts.h"

#include "ui/NamedControl.h"

using namespace language_catalogue;

WindowTexts frmOptionsTexts()
{
    Ids ids;
    ids[83] = {windowCaption()};
    ids[84] = {caption("cmdOk")};
    addElementRange(ids, 85, "cmdSel", 0, 2, caption);
    ids[88] = {caption(ElementName("Frame1", 1))};
    addElementRange(ids, 89, "lblnn", 0, 6, caption);
    addControls(ids, 96, {"lblModo", "lblMa", "lblMi"}, caption);
    addElementRange(ids, 99, "lblNa", 0, 14, caption);
    ids[114] = {caption("Gradi")};
    addElementRange(ids, 115, "Label35", 0, 6, caption);
    ids[122] = {caption(ElementName("Frame1", 2))};
    ids[123] = {tip(ElementName("Ton", 16))};
    ids[124] = {caption(ElementName("Frame1", 3))};
    addElementRange(ids, 125, "lblInter", 0, 3, caption);
    // Label4(0) and Label4(17) keep their own texts; there is no id 143
    addElementRange(ids, 129, "Label4", 20, 25, caption);
    addElementRange(ids, 135, "Label4", 1, 6, caption);
    addElements(ids, 141, "Label4", {19, 18}, caption);
    // A range may run downward: Label4 16 down to 7 is ten elements on ids 144 to 153, after 141
    // and 142 went to elements 19 and 18.
    addElementRange(ids, 144, "Label4", 16, 7, caption);
    addControls(ids, 154, {"Label34", "Label32", "Label33"}, caption);
    return {QStringLiteral("frmoptions"), ids};
}
