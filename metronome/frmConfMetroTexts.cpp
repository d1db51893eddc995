/*
 * Builds the metronome set-up's entries in the language catalogue: the window caption, three label
 * captions, and the two help messages, with the help box Text1 filled from both.
 */
#include "metronome/frmConfMetroTexts.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"

using namespace language_catalogue;

namespace {

std::optional<QString> bothHelpTexts(AppContext& ctx, QWidget*, const QString&)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    const QString crlf = QStringLiteral("\r\n");
    // A blank line, made of two CRLF pairs, separates the two help texts in the box.
    return texts.MetroHelpText1 + crlf + crlf + texts.MetroHelpText2;
}

} // namespace

WindowTexts frmConfMetroTexts()
{
    Ids ids;
    ids[69] = {windowCaption()};
    addControls(ids, 70, {"Label3", "Label1", "Label2"}, caption);
    ids[73] = {message(&MessageTexts::MetroHelpText1)};
    ids[74] = {message(&MessageTexts::MetroHelpText2), text("Text1", bothHelpTexts)};
    return {QStringLiteral("frmconfmetro"), ids};
}
