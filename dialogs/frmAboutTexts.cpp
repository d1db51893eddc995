#include "dialogs/frmAboutTexts.h"

#include "dialogs/AboutText.h"

using namespace language_catalogue;

namespace {

std::optional<QString> withMakerLines(AppContext&, QWidget*, const QString& text)
{
    const QString crlf = QStringLiteral("\r\n");
    return text + crlf + QString::fromUtf8(about_text::MakerLine1) + crlf + crlf
        + QString::fromUtf8(about_text::MakerLine2);
}

} // namespace

WindowTexts frmAboutTexts()
{
    Ids ids;
    ids[79] = {message(&MessageTexts::VersionSuffix)};
    ids[82] = {text("Text2", withMakerLines)};
    return {QStringLiteral("frmabout"), ids};
}
