#include "services/LanguageCatalogue.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "services/AboutText.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <initializer_list>

namespace language_catalogue {
namespace {

using Texts = MessageTexts;
using Ids = std::map<int, std::vector<Target>>;

const QString Crlf = QStringLiteral("\r\n");

// --- finding and setting targets ---------------------------------------------------------

QObject* findControl(QWidget* window, const QString& name)
{
    return window ? window->findChild<QObject*>(name) : nullptr;
}

bool setCaption(QObject* control, const QString& text)
{
    if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
    else
        return false;
    return true;
}

bool setToolTip(QObject* control, const QString& text)
{
    if (auto* action = qobject_cast<QAction*>(control))
        action->setToolTip(text);
    else if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setToolTip(text);
    else
        return false;
    return true;
}

bool setText(QObject* control, const QString& text)
{
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else
        return false;
    return true;
}

bool setItem(QObject* control, int index, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo || index >= combo->count())
        return false;
    combo->setItemText(index, text);
    return true;
}

bool setTarget(AppContext& ctx, QWidget* window, const Target& target, const QString& tableText)
{
    const std::optional<QString> text =
        target.compose ? target.compose(ctx, window, tableText) : tableText;
    if (!text)
        return false;

    switch (target.property) {
    case Property::Message:
        ctx.state.language.Texts.*target.message = *text;
        return true;
    case Property::WindowCaption:
        if (!window)
            return false;
        window->setWindowTitle(*text);
        return true;
    case Property::Caption:
        return setCaption(findControl(window, target.control), *text);
    case Property::ToolTip:
        return setToolTip(findControl(window, target.control), *text);
    case Property::Text:
        return setText(findControl(window, target.control), *text);
    case Property::Item:
        return setItem(findControl(window, target.control), target.item, *text);
    }
    return false;
}

// --- composed texts ----------------------------------------------------------------------

// A caption of the main window as it reads now; the main window loads first and stays open.
std::optional<QString> mainWindowCaption(const QString& control)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("TRmainF"))
            return captionOf(findControl(top, control));
    }
    return std::nullopt;
}

std::optional<QString> padded(AppContext&, QWidget*, const QString& text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

std::optional<QString> afterBlank(AppContext&, QWidget*, const QString& text)
{
    return QLatin1Char(' ') + text;
}

// The percentage prefix ends in ": "; the box's tooltip is the name alone.
std::optional<QString> withoutLastTwo(AppContext&, QWidget*, const QString& text)
{
    if (text.size() < 2)
        return std::nullopt;
    return text.chopped(2);
}

std::optional<QString> speedWithSliderValue(AppContext& ctx, QWidget* window, const QString&)
{
    const auto* slider = qobject_cast<QAbstractSlider*>(findControl(window, QStringLiteral("Slider1")));
    if (!slider)
        return std::nullopt;
    return ctx.state.language.Texts.SpeedPrefix + QString::number(slider->value());
}

std::optional<QString> bothHelpTexts(AppContext& ctx, QWidget*, const QString&)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    return texts.MetroHelpText1 + Crlf + Crlf + texts.MetroHelpText2;
}

std::optional<QString> withMakerLines(AppContext&, QWidget*, const QString& text)
{
    return text + Crlf + QString::fromUtf8(about_text::MakerLine1) + Crlf + Crlf
        + QString::fromUtf8(about_text::MakerLine2);
}

std::optional<QString> mainWindowChooseCaption(AppContext&, QWidget*, const QString&)
{
    return mainWindowCaption(QStringLiteral("mnuSs"));
}

// The "choose ..." menu text without its "..." followed by the main window's note-sound name.
std::optional<QString> chooseSoundTip(AppContext&, QWidget*, const QString& text)
{
    if (text.size() < 3)
        return std::nullopt;
    const std::optional<QString> sound = mainWindowCaption(QStringLiteral("Suono2"));
    if (!sound)
        return std::nullopt;
    return QLatin1Char(' ') + text.chopped(3) + *sound + QLatin1Char(' ');
}

std::optional<QString> withF4Key(AppContext&, QWidget*, const QString& text)
{
    return QLatin1Char(' ') + text + QStringLiteral("     F4 ");
}

// --- describing targets ------------------------------------------------------------------

QString element(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

Target caption(const QString& name, Compose compose = nullptr)
{
    return {Property::Caption, name, 0, nullptr, compose};
}
Target caption(const char* name, Compose compose = nullptr)
{
    return caption(QString::fromUtf8(name), compose);
}
Target tip(const QString& name, Compose compose = nullptr)
{
    return {Property::ToolTip, name, 0, nullptr, compose};
}
Target tip(const char* name, Compose compose = nullptr)
{
    return tip(QString::fromUtf8(name), compose);
}
Target paddedTip(const char* name)
{
    return tip(name, padded);
}
Target text(const char* name, Compose compose)
{
    return {Property::Text, QString::fromUtf8(name), 0, nullptr, compose};
}
Target item(const char* name, int index)
{
    return {Property::Item, QString::fromUtf8(name), index, nullptr, nullptr};
}
Target windowCaption()
{
    return {Property::WindowCaption, {}, 0, nullptr, nullptr};
}
Target message(QString MessageTexts::*variable)
{
    return {Property::Message, {}, 0, variable, nullptr};
}

// Ids first, first + 1, ... each setting one property of the array elements at the given indexes.
void addElements(Ids& ids, int first, const char* name, std::initializer_list<int> indexes,
    Target (*make)(const QString&, Compose))
{
    for (const int index : indexes)
        ids[first++] = {make(element(name, index), nullptr)};
}

void addElementRange(Ids& ids, int first, const char* name, int firstIndex, int lastIndex,
    Target (*make)(const QString&, Compose))
{
    const int step = lastIndex >= firstIndex ? 1 : -1;
    for (int index = firstIndex;; index += step) {
        ids[first++] = {make(element(name, index), nullptr)};
        if (index == lastIndex)
            break;
    }
}

void addMessages(Ids& ids, int first, std::initializer_list<QString MessageTexts::*> variables)
{
    for (const auto variable : variables)
        ids[first++] = {message(variable)};
}

// One property of plain controls for ids first, first + 1, ...
void addControls(Ids& ids, int first, std::initializer_list<const char*> names,
    Target (*make)(const char*, Compose))
{
    for (const char* name : names)
        ids[first++] = {make(name, nullptr)};
}

// --- the windows -------------------------------------------------------------------------

Ids mainWindow()
{
    Ids ids;
    ids[0] = {windowCaption()};
    addControls(ids, 1, {"cmdEsci", "Esci", "es", "mnuLettura", "mnuRicTasto"}, caption);
    ids[6] = {caption("Intonazione"), paddedTip("ToolButton1")};
    addControls(ids, 7, {"mnuRint", "mnuRac", "mnuRicTo"}, caption);
    ids[10] = {caption("mnuComposer"), paddedTip("ToolButton2")};
    ids[11] = {caption("mnuPromemoria"), paddedTip("ToolButton4")};
    // items 4 and 9 of the difficulty list are separators
    int id = 12;
    for (const int index : {0, 1, 2, 3, 5, 6, 7, 8, 10})
        ids[id++] = {item("difficolt", index)};
    ids[21] = {tip("difficolt")};
    ids[22] = {caption("Intervallo")};
    addControls(ids, 23, {"Regolo", "lblMn", "conta", "er"}, tip);
    addMessages(ids, 28, {&Texts::CorrectAnswersPrefix, &Texts::WrongAnswersPrefix,
        &Texts::AnswersGivenPrefix});
    ids[31] = {message(&Texts::PercentCorrectPrefix), tip("PercEs", withoutLastTwo)};
    addMessages(ids, 32, {&Texts::TimeTakenPrefix, &Texts::NotesShownPrefix});
    ids[34] = {message(&Texts::SpeedPrefix), caption("Velocità", speedWithSliderValue)};
    ids[35] = {caption("lblAuto1")};
    ids[36] = {tip("lblAuto2")};
    ids[37] = {caption("Risorse")};
    ids[38] = {caption("mnuMetro"), paddedTip("ToolButton3")};
    addControls(ids, 39, {"Opzioni", "Suono1", "Suono2", "mnuOrgano", "mnuPiano", "mnuNormale"},
        caption);
    ids[45] = {caption("mnuAutomatico"), paddedTip("ToolButton6")};
    addControls(ids, 46, {"mnuLingua", "mnuIt", "mnuEn"}, caption);
    ids[49] = {caption("mnuAiuto"), paddedTip("ToolButton7")};
    ids[50] = {caption("mnuVersione")};
    ids[51] = {caption("frmMetroC")};
    addControls(ids, 52, {"lblCloseMetro", "lblTs"}, tip);
    addMessages(ids, 54, {&Texts::TempoX1Tip, &Texts::TempoX2Tip});
    ids[56] = {tip("cmdSetup")};
    ids[78] = {tip("ToolButton5")};
    ids[167] = {caption("mnuSs")};
    addMessages(ids, 380, {&Texts::ContraltoVoiceTip, &Texts::TenoreVoiceTip, &Texts::BassoVoiceTip});
    return ids;
}

Ids metronomeSetup()
{
    Ids ids;
    ids[69] = {windowCaption()};
    addControls(ids, 70, {"Label3", "Label1", "Label2"}, caption);
    ids[73] = {message(&Texts::MetroHelpText1)};
    ids[74] = {message(&Texts::MetroHelpText2), text("Text1", bothHelpTexts)};
    return ids;
}

Ids midiDeviceDialog()
{
    Ids ids;
    addControls(ids, 75, {"Label2", "Label1", "cmdTest"}, caption);
    return ids;
}

Ids aboutBox()
{
    Ids ids;
    ids[79] = {message(&Texts::VersionSuffix)};
    ids[82] = {text("Text2", withMakerLines)};
    return ids;
}

Ids theoryCard()
{
    Ids ids;
    ids[83] = {windowCaption()};
    ids[84] = {caption("cmdOk")};
    addElementRange(ids, 85, "cmdSel", 0, 2, caption);
    ids[88] = {caption(element("Frame1", 1))};
    addElementRange(ids, 89, "lblnn", 0, 6, caption);
    addControls(ids, 96, {"lblModo", "lblMa", "lblMi"}, caption);
    addElementRange(ids, 99, "lblNa", 0, 14, caption);
    ids[114] = {caption("Gradi")};
    addElementRange(ids, 115, "Label35", 0, 6, caption);
    ids[122] = {caption(element("Frame1", 2))};
    ids[123] = {tip(element("Ton", 16))};
    ids[124] = {caption(element("Frame1", 3))};
    addElementRange(ids, 125, "lblInter", 0, 3, caption);
    // Label4(0) and Label4(17) keep their own texts; there is no id 143
    addElementRange(ids, 129, "Label4", 20, 25, caption);
    addElementRange(ids, 135, "Label4", 1, 6, caption);
    addElements(ids, 141, "Label4", {19, 18}, caption);
    addElementRange(ids, 144, "Label4", 16, 7, caption);
    addControls(ids, 154, {"Label34", "Label32", "Label33"}, caption);
    return ids;
}

Ids earTraining()
{
    Ids ids;
    ids[157] = {windowCaption()};
    addControls(ids, 158, {"Esercizio", "mnuNotA", "mnuRint", "mnuRicTa", "mnuRicTasto", "mnuRicTo",
        "strumento"}, caption);
    ids[165] = {caption("mnuPiano"), caption("mnuSs", mainWindowChooseCaption)};
    ids[166] = {caption("mnuOrgano")};
    addControls(ids, 168, {"Opzioni", "cmdEsci", "Label2", "Label1"}, caption);
    ids[172] = {tip("lblPerc")};
    ids[173] = {caption("Label6")};
    ids[174] = {tip("Label6")};
    addMessages(ids, 175, {&Texts::PitchReferenceFirstTip, &Texts::PitchNoteAloneTip});
    addControls(ids, 177, {"lblIntoNN", "lblIntoSh"}, tip);
    ids[179] = {caption("cmdReimposta")};
    addMessages(ids, 180, {&Texts::StepFirstKeyText, &Texts::StepSecondKeyText,
        &Texts::StepReferenceKeyText, &Texts::StepPitchRunningText, &Texts::StepPitchStoppedText});
    ids[185] = {tip("Lbdoc")};
    ids[186] = {caption("Label7")};
    ids[187] = {tip("Label7")};
    addMessages(ids, 188, {&Texts::IntervalMelodicTip, &Texts::IntervalMelodicHarmonicTip,
        &Texts::IntervalHarmonicTip});
    addElementRange(ids, 191, "Label4", 20, 24, caption);
    addElementRange(ids, 196, "Label4", 0, 6, caption);
    addElements(ids, 203, "Label4", {14, 7}, caption);
    addMessages(ids, 205, {&Texts::IntervalEnabledTip, &Texts::IntervalExcludedTip});
    ids[207] = {tip("IntRoot")};
    addMessages(ids, 208, {&Texts::FixedRootCaption, &Texts::VariableRootCaption});
    addControls(ids, 210, {"lblRifInf", "lblRifSup", "lblIntSh", "lblNi", "lblNs"}, tip);
    addMessages(ids, 215, {&Texts::StepIntervalRunningText, &Texts::StepChordRunningText,
        &Texts::StepReadyText});
    addElements(ids, 218, "TipoAcc", {1, 3}, caption);
    addMessages(ids, 220, {&Texts::ChordTypeEnabledTip, &Texts::ChordTypeExcludedTip});
    ids[222] = {caption("lblModoVt")};
    ids[223] = {tip("lblModoVt")};
    addMessages(ids, 224, {&Texts::ChordKeysShownCaption, &Texts::ChordKeysHiddenCaption,
        &Texts::ChordKeysShownTip, &Texts::ChordKeysHiddenTip});
    ids[228] = {caption("cmdRes")};
    ids[229] = {tip("cmdRes")};
    addMessages(ids, 230, {&Texts::MsgChordRootTooHigh, &Texts::MsgRangeTooNarrowBelow,
        &Texts::MsgRangeTooNarrowAbove});
    addControls(ids, 233, {"Label9", "Label10"}, caption);
    ids[235] = {caption("lblRipeti"), caption("lblRipInto"), caption("lblRipta"), caption("lblRipInt")};
    ids[236] = {tip("lblTsh")};
    addMessages(ids, 237, {&Texts::TonalityIncludedTip, &Texts::TonalityExcludedTip,
        &Texts::WhiteKeysOnlyText, &Texts::AllKeysText, &Texts::KeyPromptHead, &Texts::KeyPromptTail});
    ids[243] = {tip("lblSceltaTasti")};
    ids[244] = {message(&Texts::MsgReferenceOutsideRange)};
    return ids;
}

Ids composer()
{
    Ids ids;
    ids[245] = {windowCaption()};
    addControls(ids, 246, {"strumento", "mnuOp"}, caption);
    ids[248] = {caption("mnuApri"), caption("mnuApriCont"), paddedTip("ToolButton3")};
    ids[249] = {caption("mnuSalva"), caption("mnuSalvaCont"), paddedTip("ToolButton4")};
    ids[250] = {caption("mnuSaveAs"), caption("mnuSaveAsCont"), paddedTip("ToolButton5")};
    ids[251] = {caption("mnuSalvaA"), caption("mnucSalvaA")};
    ids[252] = {caption("mnuCopyFromA"), caption("mnucCopyFromA")};
    ids[253] = {caption("mnuChiudi"), tip("cmdCm"), tip("cmdNpp"), tip("cmdHideBm"), tip("cmdChiudi")};
    addMessages(ids, 255, {&Texts::SaveAsTitle, &Texts::MsgBadMelodyName, &Texts::MsgMelodyExists,
        &Texts::MsgOverwriteQuestion, &Texts::SaveAsPrompt, &Texts::MsgSavedToFloppy,
        &Texts::MsgDiskFull, &Texts::MsgDiskNotReady});
    ids[263] = {caption("mnuSs"), caption("mnuSsCont"), tip("pictCi", chooseSoundTip)};
    ids[264] = {caption("mnuPlayRitardo"), tip("ToolButton1", withF4Key)};
    addElementRange(ids, 265, "cmdSimbNote", 0, 6, tip);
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
    addElementRange(ids, 286, "lblIDs", 0, 1, tip);
    ids[288] = {caption("chekLoopLb", afterBlank)};
    ids[289] = {tip(element("lblStep", 0)), tip(element("lblStep", 1))};
    addControls(ids, 290, {"lblNe", "lblNt", "lblPnn"}, tip);
    ids[293] = {caption("cmdAddBm")};
    addControls(ids, 294, {"cmdAddBm", "cmdCanc", "cmdReset"}, tip);
    ids[297] = {caption("cmdPaste")};
    addControls(ids, 298, {"cmdPaste", "lblTs", "Pulsazioni", "DurataPulsazioni", "LblInizioPuls"},
        tip);
    addElementRange(ids, 303, "VoceAttiva", 0, 3, tip);
    ids[307] = {caption(element("VoceAttiva", 1))};
    addElementRange(ids, 308, "lblid", 0, 15, tip);
    addControls(ids, 324, {"lblNini", "lblNiniC", "lblNiniT", "lblNiniB", "lblNfine", "lblNfineC",
        "lblNfineT", "lblNfineB", "lblVolS", "lblVolC", "lblVolT", "lblVolB", "cmdCancNota",
        "cmdInsertNote", "lblActualNote"}, tip);
    ids[339] = {tip(element("cmdModifica", 0))};
    addControls(ids, 340, {"cmbPer", "cmbDurata", "cmbAttributi", "Lbdoc", "lstBookMark", "cmdDelBm",
        "cmdRenameBm", "cmdPlayBm", "cmdModBm"}, tip);
    addElementRange(ids, 349, "cmdMbUd", 0, 1, tip);
    ids[351] = {caption("cmdDelBm")};
    addControls(ids, 352, {"cmdDelete", "cmdRename", "cmdMkdir"}, tip);
    ids[355] = {caption("cmdMkdir")};
    addMessages(ids, 356, {&Texts::WholePieceBookmarkName, &Texts::BookmarkNamePrompt,
        &Texts::MsgBadBookmarkName, &Texts::MsgBadNewName, &Texts::RenameBookmarkTitle,
        &Texts::RenameMelodyTitle, &Texts::RenamePrompt, &Texts::DeleteBookmarkQuestion,
        &Texts::MsgTransposeRange1, &Texts::MsgTransposeRange2, &Texts::MsgMelodyFileDamaged,
        &Texts::NewFolderPrompt, &Texts::NewFolderTitle, &Texts::MsgBadFolderName,
        &Texts::DeleteFolderQuestion, &Texts::MsgFolderNotEmpty, &Texts::DeleteMelodyQuestion,
        &Texts::MsgFolderExists, &Texts::MsgMelodyNameExists});
    ids[379] = {caption("cmdCanc")};
    return ids;
}

Ids floppyCopyDialog()
{
    Ids ids;
    ids[375] = {windowCaption()};
    addControls(ids, 376, {"Label1", "cmdCopia", "cmdChiudi"}, caption);
    return ids;
}

} // namespace

const std::vector<WindowTexts>& windows()
{
    static const std::vector<WindowTexts> all = {
        {QStringLiteral("trmainf"), mainWindow()},
        {QStringLiteral("frmconfmetro"), metronomeSetup()},
        {QStringLiteral("frmmiditest"), midiDeviceDialog()},
        {QStringLiteral("frmabout"), aboutBox()},
        {QStringLiteral("frmoptions"), theoryCard()},
        {QStringLiteral("frminto"), earTraining()},
        {QStringLiteral("frmcomposer"), composer()},
        {QStringLiteral("frmcopyfroma"), floppyCopyDialog()},
    };
    return all;
}

std::optional<QString> captionOf(QObject* control)
{
    if (auto* action = qobject_cast<QAction*>(control))
        return action->text();
    if (auto* menu = qobject_cast<QMenu*>(control))
        return menu->title();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    return std::nullopt;
}

} // namespace language_catalogue

bool SetLanguageText(AppContext& ctx, QWidget* window, const QString& idText, const QString& text,
    const QString& key)
{
    using namespace language_catalogue;
    const auto& all = windows();
    const auto texts = std::find_if(all.begin(), all.end(),
        [&](const WindowTexts& w) { return w.key == key; });
    if (texts == all.end())
        return true;

    bool isNumber = false;
    const short id = idText.toShort(&isNumber);
    if (!isNumber)
        return false;
    const auto found = texts->ids.find(id);
    if (found == texts->ids.end())
        return true;

    for (const Target& target : found->second) {
        if (!setTarget(ctx, window, target, text))
            return false;
    }
    return true;
}
