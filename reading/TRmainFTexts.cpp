/*
 * Builds the main window's catalogue section, keyed "trmainf": a map from fixed ids to the texts
 * each id supplies (window caption, control captions, tooltips, list items and message strings).
 * addControls and addMessages fill runs of consecutive ids from a starting number. A few entries
 * also carry a function that rebuilds the text for its control from the window's current state.
 * Ids need not be consecutive; each entry names its own number.
 */
#include "reading/TRmainFTexts.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"

#include <QAbstractSlider>

using namespace language_catalogue;

namespace {

using Texts = MessageTexts;

// The percentage prefix ends in ": "; the box's tooltip is the name alone.
std::optional<QString> withoutLastTwo(AppContext&, QWidget*, const QString& text)
{
    // A text shorter than two characters gives nothing rather than an empty or truncated chop.
    if (text.size() < 2)
        return std::nullopt;
    return text.chopped(2);
}

// The catalogue text is ignored: the caption is rebuilt from the current SpeedPrefix and the
// slider's value, so a prefix "Speed: " with value 5 gives "Speed: 5". No Slider1, or one that is
// not a slider, gives nothing.
std::optional<QString> speedWithSliderValue(AppContext& ctx, QWidget* window, const QString&)
{
    const auto* slider = qobject_cast<QAbstractSlider*>(findControl(window, QStringLiteral("Slider1")));
    if (!slider)
        return std::nullopt;
    return ctx.state.language.Texts.SpeedPrefix + QString::number(slider->value());
}

} // namespace

WindowTexts TRmainFTexts()
{
    Ids ids;
    ids[0] = {windowCaption()};
    // Five names fill ids 1 to 5, so the next entry is id 6.
    addControls(ids, 1, {"cmdEsci", "Esci", "es", "mnuLettura", "mnuRicTasto"}, caption);
    ids[6] = {caption("Intonazione"), paddedTip("ToolButton1")};
    addControls(ids, 7, {"mnuRint", "mnuRac", "mnuRicTo"}, caption);
    ids[10] = {caption("mnuComposer"), paddedTip("ToolButton2")};
    ids[11] = {caption("mnuPromemoria"), paddedTip("ToolButton4")};
    // items 4 and 9 of the difficulty list are separators
    int id = 12;
    // Nine list items fill ids 12 to 20, which is why the list's tooltip follows at 21.
    for (const int index : {0, 1, 2, 3, 5, 6, 7, 8, 10})
        ids[id++] = {item("difficolt", index)};
    ids[21] = {tip("difficolt")};
    ids[22] = {caption("Intervallo")};
    addControls(ids, 23, {"Regolo", "lblMn", "conta", "er"}, tip);
    // Three messages take ids 28 to 30.
    addMessages(ids, 28, {&Texts::CorrectAnswersPrefix, &Texts::WrongAnswersPrefix,
        &Texts::AnswersGivenPrefix});
    // One id feeds both the message and the PercEs tooltip.
    ids[31] = {message(&Texts::PercentCorrectPrefix), tip("PercEs", withoutLastTwo)};
    addMessages(ids, 32, {&Texts::TimeTakenPrefix, &Texts::NotesShownPrefix});
    // One id feeds the speed message and the Velocità caption, whose caption always shows the
    // slider's value.
    ids[34] = {message(&Texts::SpeedPrefix), caption("Velocità", speedWithSliderValue)};
    ids[35] = {caption("lblAuto1")};
    ids[36] = {tip("lblAuto2")};
    ids[37] = {caption("Risorse")};
    ids[38] = {caption("mnuMetro"), paddedTip("ToolButton3")};
    // Six names take ids 39 to 44.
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
    // From here the ids jump, each entry naming its own number.
    ids[78] = {tip("ToolButton5")};
    ids[167] = {caption("mnuSs")};
    addMessages(ids, 380, {&Texts::ContraltoVoiceTip, &Texts::TenoreVoiceTip, &Texts::BassoVoiceTip});
    return {QStringLiteral("trmainf"), ids};
}
