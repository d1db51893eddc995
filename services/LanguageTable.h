#pragma once

#include <QString>

struct AppContext;
class QWidget;

// The language table in use (state.language.LanguageFilePath): one line per text, "id;window;text",
// in Windows-1252. Every window applies its own lines when it loads.

// Chooses the language by its code: "en" is English, with letter note names; any other code,
// "" included, is Italian. Sets the table and the help file in use and the note-name style,
// and puts Qt's own texts in that language; nothing of the table is applied yet.
void ChooseLanguage(AppContext& ctx, const QString& languageCode);

// True when a file is at LanguageFilePath.
bool LanguageFileExists(const AppContext& ctx);

// Reads the whole table again and hands each line whose window field equals windowKey
// (without regard to case) to SetLanguageText, in file order. The first fault (a missing or
// unreadable file, an empty line, a line of fewer than three fields, a line its window
// cannot take) shows "Error Reading file!!!" and stops the scan; lines before it stay applied.
void ApplyLanguage(AppContext& ctx, QWidget* window, const QString& windowKey);
