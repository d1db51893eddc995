/*
 * Builds the composer window's section of the language catalogue: a table from numeric ids to the
 * captions, tooltips and messages that each id fills. Each entry names controls by object name
 * together with a getter such as caption, tip, paddedTip or message. The add helpers fill runs of
 * ids from one list. Three local formatters reshape a text before it is applied, and the tip
 * formatter can give no text at all.
 */
#include "composer/frmComposerTexts.h"

#include "ui/NamedControl.h"

using namespace language_catalogue;

namespace {

using Texts = MessageTexts;

std::optional<QString> afterBlank(AppContext&, QWidget*, const QString& text)
{
    // One space is put before the text and nothing after it.
    return QLatin1Char(' ') + text;
}

// The "choose ..." menu text without its "..." followed by the main window's note-sound name.
std::optional<QString> chooseSoundTip(AppContext&, QWidget*, const QString& text)
{
    // A text shorter than the three characters it drops gives no tip. For example, "Choose ..."
    // with the sound name "Piano" gives " Choose Piano ".
    if (text.size() < 3)
        return std::nullopt;
    const std::optional<QString> sound = mainWindowCaption(QStringLiteral("Suono2"));
    // Without that caption from the main window the tip is left out as well.
    if (!sound)
        return std::nullopt;
    return QLatin1Char(' ') + text.chopped(3) + *sound + QLatin1Char(' ');
}

std::optional<QString> withF4Key(AppContext&, QWidget*, const QString& text)
{
    // The key name follows five spaces of padding after the text.
    return QLatin1Char(' ') + text + QStringLiteral("     F4 ");
}

} // namespace

WindowTexts frmComposerTexts()
{
    Ids ids;
    ids[245] = {windowCaption()};
    // The two controls fill ids from 246 on; the next id given by hand is 248.
    addControls(ids, 246, {"strumento", "mnuOp"}, caption);
    ids[248] = {caption("mnuApri"), caption("mnuApriCont"), paddedTip("ToolButton3")};
    ids[249] = {caption("mnuSalva"), caption("mnuSalvaCont"), paddedTip("ToolButton4")};
    ids[250] = {caption("mnuSaveAs"), caption("mnuSaveAsCont"), paddedTip("ToolButton5")};
    ids[251] = {caption("mnuSalvaA"), caption("mnucSalvaA")};
    ids[252] = {caption("mnuCopyFromA"), caption("mnucCopyFromA")};
    // One id feeds five controls: a menu caption and four tooltips share one string.
    ids[253] = {caption("mnuChiudi"), tip("cmdCm"), tip("cmdNpp"), tip("cmdHideBm"), tip("cmdChiudi")};
    // The eight messages fill ids 255 to 262, so the next entry is 263.
    addMessages(ids, 255, {&Texts::SaveAsTitle, &Texts::MsgBadMelodyName, &Texts::MsgMelodyExists,
        &Texts::MsgOverwriteQuestion, &Texts::SaveAsPrompt, &Texts::MsgSavedToFloppy,
        &Texts::MsgDiskFull, &Texts::MsgDiskNotReady});
    // The tip for pictCi goes through chooseSoundTip, so it also depends on the main window's
    // caption.
    ids[263] = {caption("mnuSs"), caption("mnuSsCont"), tip("pictCi", chooseSoundTip)};
    ids[264] = {caption("mnuPlayRitardo"), tip("ToolButton1", withF4Key)};
    // Elements 0 to 6 fill the seven ids 265 to 271.
    addElementRange(ids, 265, "cmdSimbNote", 0, 6, tip);
    // The three listed elements fill 272 to 274; element 1 gets no tip here.
    addElements(ids, 272, "cmdAttrNota", {0, 2, 3}, tip);
    ids[275] = {tip("Velocità")};
    ids[276] = {message(&Texts::MsgDiscardChanges)};
    ids[277] = {caption("cmdInsPausa")};
    addControls(ids, 278, {"cmdInsPausa", "PausaPer"}, tip);
    ids[280] = {caption("cmdInsNota")};
    addControls(ids, 281, {"cmdInsNota", "lblActNote"}, tip);
    ids[283] = {caption("ckConsAttLb", afterBlank)};
    ids[284] = {caption("Label5")};
    ids[285] = {tip("lblSemitoni")};
    // Elements 0 and 1 take 286 and 287.
    addElementRange(ids, 286, "lblIDs", 0, 1, tip);
    ids[288] = {caption("chekLoopLb", afterBlank)};
    ids[289] = {tip(ElementName("lblStep", 0)), tip(ElementName("lblStep", 1))};
    addControls(ids, 290, {"lblNe", "lblNt", "lblPnn"}, tip);
    ids[293] = {caption("cmdAddBm")};
    addControls(ids, 294, {"cmdAddBm", "cmdCanc", "cmdReset"}, tip);
    ids[297] = {caption("cmdPaste")};
    addControls(ids, 298, {"cmdPaste", "lblTs", "Pulsazioni", "DurataPulsazioni", "LblInizioPuls"},
        tip);
    addElementRange(ids, 303, "VoceAttiva", 0, 3, tip);
    ids[307] = {caption(ElementName("VoceAttiva", 1))};
    // Sixteen elements, 0 to 15, take 308 to 323, and the list that follows starts at 324.
    addElementRange(ids, 308, "lblid", 0, 15, tip);
    // These fifteen controls take 324 to 338.
    addControls(ids, 324, {"lblNini", "lblNiniC", "lblNiniT", "lblNiniB", "lblNfine", "lblNfineC",
        "lblNfineT", "lblNfineB", "lblVolS", "lblVolC", "lblVolT", "lblVolB", "cmdCancNota",
        "cmdInsertNote", "lblActualNote"}, tip);
    ids[339] = {tip(ElementName("cmdModifica", 0))};
    // These nine controls take 340 to 348, and cmdMbUd follows at 349.
    addControls(ids, 340, {"cmbPer", "cmbDurata", "cmbAttributi", "Lbdoc", "lstBookMark", "cmdDelBm",
        "cmdRenameBm", "cmdPlayBm", "cmdModBm"}, tip);
    addElementRange(ids, 349, "cmdMbUd", 0, 1, tip);
    ids[351] = {caption("cmdDelBm")};
    addControls(ids, 352, {"cmdDelete", "cmdRename", "cmdMkdir"}, tip);
    ids[355] = {caption("cmdMkdir")};
    // The nineteen messages take 356 to 374.
    addMessages(ids, 356, {&Texts::WholePieceBookmarkName, &Texts::BookmarkNamePrompt,
        &Texts::MsgBadBookmarkName, &Texts::MsgBadNewName, &Texts::RenameBookmarkTitle,
        &Texts::RenameMelodyTitle, &Texts::RenamePrompt, &Texts::DeleteBookmarkQuestion,
        &Texts::MsgTransposeRange1, &Texts::MsgTransposeRange2, &Texts::MsgMelodyFileDamaged,
        &Texts::NewFolderPrompt, &Texts::NewFolderTitle, &Texts::MsgBadFolderName,
        &Texts::DeleteFolderQuestion, &Texts::MsgFolderNotEmpty, &Texts::DeleteMelodyQuestion,
        &Texts::MsgFolderExists, &Texts::MsgMelodyNameExists});
    ids[379] = {caption("cmdCanc")};
    // The section is filed under the lower-case window name.
    return {QStringLiteral("frmcomposer"), ids};
}
