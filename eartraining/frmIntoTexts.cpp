/*
 * Builds the ear-training window's section of the language catalogue, returned under the name
 * "frminto". It is a table from numbered text ids to the entries each text goes to: a control's
 * caption, a control's tooltip or a MessageTexts field. Each add helper takes a first id and a
 * list, and the id set by hand after each call leaves exactly one id for each list entry.
 */
#include "eartraining/frmIntoTexts.h"

using namespace language_catalogue;

namespace {

using Texts = MessageTexts;

// Ignores the context, widget and text it is given; the optional it returns comes only from
// mainWindowCaption for "mnuSs".
std::optional<QString> mainWindowChooseCaption(AppContext&, QWidget*, const QString&)
{
    return mainWindowCaption(QStringLiteral("mnuSs"));
}

} // namespace

WindowTexts frmIntoTexts()
{
    Ids ids;
    ids[157] = {windowCaption()};
    // Seven names starting at 158 take ids 158 to 164, which is why the next id set is 165.
    addControls(
        ids, 158, {"Esercizio", "mnuNotA", "mnuRint", "mnuRicTa", "mnuRicTasto", "mnuRicTo", "strumento"}, caption);
    // One id with two entries: mnuPiano's caption, and the mnuSs caption, which goes through
    // mainWindowChooseCaption above.
    ids[165] = {caption("mnuPiano"), caption("mnuSs", mainWindowChooseCaption)};
    ids[166] = {caption("mnuOrgano")};
    addControls(ids, 168, {"Opzioni", "cmdEsci", "Label2", "Label1"}, caption);
    ids[172] = {tip("lblPerc")};
    ids[173] = {caption("Label6")};
    ids[174] = {tip("Label6")};
    addMessages(ids, 175, {&Texts::PitchReferenceFirstTip, &Texts::PitchNoteAloneTip});
    addControls(ids, 177, {"lblIntoNN", "lblIntoSh"}, tip);
    ids[179] = {caption("cmdReimposta")};
    addMessages(ids, 180,
        {&Texts::StepFirstKeyText, &Texts::StepSecondKeyText, &Texts::StepReferenceKeyText,
            &Texts::StepPitchRunningText, &Texts::StepPitchStoppedText});
    ids[185] = {tip("Lbdoc")};
    ids[186] = {caption("Label7")};
    ids[187] = {tip("Label7")};
    addMessages(
        ids, 188, {&Texts::IntervalMelodicTip, &Texts::IntervalMelodicHarmonicTip, &Texts::IntervalHarmonicTip});
    // Label4 elements 20 to 24 take ids 191 to 195, elements 0 to 6 take 196 to 202, and elements
    // 14 and 7 take 203 and 204, in that order.
    addElementRange(ids, 191, "Label4", 20, 24, caption);
    addElementRange(ids, 196, "Label4", 0, 6, caption);
    addElements(ids, 203, "Label4", {14, 7}, caption);
    addMessages(ids, 205, {&Texts::IntervalEnabledTip, &Texts::IntervalExcludedTip});
    ids[207] = {tip("IntRoot")};
    addMessages(ids, 208, {&Texts::FixedRootCaption, &Texts::VariableRootCaption});
    addControls(ids, 210, {"lblRifInf", "lblRifSup", "lblIntSh", "lblNi", "lblNs"}, tip);
    addMessages(ids, 215, {&Texts::StepIntervalRunningText, &Texts::StepChordRunningText, &Texts::StepReadyText});
    addElements(ids, 218, "TipoAcc", {1, 3}, caption);
    addMessages(ids, 220, {&Texts::ChordTypeEnabledTip, &Texts::ChordTypeExcludedTip});
    ids[222] = {caption("lblModoVt")};
    ids[223] = {tip("lblModoVt")};
    addMessages(ids, 224,
        {&Texts::ChordKeysShownCaption, &Texts::ChordKeysHiddenCaption, &Texts::ChordKeysShownTip,
            &Texts::ChordKeysHiddenTip});
    ids[228] = {caption("cmdRes")};
    ids[229] = {tip("cmdRes")};
    addMessages(
        ids, 230, {&Texts::MsgChordRootTooHigh, &Texts::MsgRangeTooNarrowBelow, &Texts::MsgRangeTooNarrowAbove});
    addControls(ids, 233, {"Label9", "Label10"}, caption);
    // One text goes to four labels.
    ids[235] = {caption("lblRipeti"), caption("lblRipInto"), caption("lblRipta"), caption("lblRipInt")};
    ids[236] = {tip("lblTsh")};
    addMessages(ids, 237,
        {&Texts::TonalityIncludedTip, &Texts::TonalityExcludedTip, &Texts::WhiteKeysOnlyText, &Texts::AllKeysText,
            &Texts::KeyPromptHead, &Texts::KeyPromptTail});
    ids[243] = {tip("lblSceltaTasti")};
    ids[244] = {message(&Texts::MsgReferenceOutsideRange)};
    return {QStringLiteral("frminto"), ids};
}
