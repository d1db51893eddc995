/*
 * Builds the About box's catalogue section: one entry feeds the version-suffix message, and
 * another fills Text2 with the maker details appended.
 */
#include "dialogs/frmAboutTexts.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "services/ProgramTexts.h"

using namespace language_catalogue;

namespace {

std::optional<QString> withMakerLines(AppContext& ctx, QWidget*, const QString& text)
{
    // A CR-LF pair separates the table's text from the current language's maker details.
    return text + QStringLiteral("\r\n") + AboutMakerDetails(ctx.state.language);
}

} // namespace

WindowTexts frmAboutTexts()
{
    Ids ids;
    ids[79] = {message(&MessageTexts::VersionSuffix)};
    ids[82] = {text("Text2", withMakerLines)};
    return {QStringLiteral("frmabout"), ids};
}
