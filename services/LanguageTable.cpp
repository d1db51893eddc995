/*
 * Sets up the language choice and applies the lines of the language table that belong to one
 * window. ChooseLanguage fixes the paths and flags that later reads use; ApplyLanguage reads the
 * file anew on each call, decodes it as Windows-1252, splits it into lines and passes the matching
 * ones to SetLanguageText, showing a single message on the first failure.
 */
#include "services/LanguageTable.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/Dialogs.h"
#include "services/LanguageCatalogue.h"
#include "services/QtTranslations.h"
#include "services/Windows1252.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr char ReadError[] = "Error Reading file!!!";

// The file's lines; a line break after the last line ends that line and starts none.
QStringList splitLines(const QString& content)
{
    // "a\r\nb\r\n" splits into "a\r", "b\r" and "", the empty tail is dropped and each "\r"
    // chopped, giving "a" and "b"; an empty file gives no lines.
    QStringList lines = content.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

// False at the first line that cannot be read or applied.
bool applyLines(AppContext& ctx, QWidget* window, const QString& windowKey)
{
    QFile file(ctx.state.language.LanguageFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    const QString key = windowKey.toLower();
    for (const QString& line : splitLines(decodeWindows1252(bytes))) {
        const QStringList fields = line.split(QLatin1Char(';'));
        // The format check runs before the window test, so a malformed line meant for any window
        // stops the scan.
        if (line.isEmpty() || fields.size() < 3)
            return false;
        if (fields[1].toLower() != key)
            continue;
        if (!SetLanguageText(ctx, window, fields[0], fields[2], key))
            return false;
    }
    return true;
}

} // namespace

void ChooseLanguage(AppContext& ctx, const QString& languageCode)
{
    LanguageState& language = ctx.state.language;
    language.EnglishTable = languageCode == QLatin1String("en");
    // Note names follow the table: English letter names come only with the English table.
    language.EnglishNoteNames = language.EnglishTable;
    language.LanguageFilePath =
        ctx.programPath(language.EnglishTable ? QStringLiteral("langen.csv") : QStringLiteral("langit.csv"));
    language.HelpFile =
        ctx.programPath(language.EnglishTable ? QStringLiteral("varimboen.html") : QStringLiteral("varimbo.html"));
    UseQtTranslations(language.EnglishTable);
}

bool LanguageFileExists(const AppContext& ctx)
{
    return QFileInfo(ctx.state.language.LanguageFilePath).isFile();
}

void ApplyLanguage(AppContext& ctx, QWidget* window, const QString& windowKey)
{
    if (!applyLines(ctx, window, windowKey))
        ctx.dialogs.message(QString::fromLatin1(ReadError));
}
