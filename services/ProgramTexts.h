#pragma once

#include <QString>

struct LanguageState;

// The few texts the program writes itself, beyond the language tables, in the language of the
// table in use.

// Said once when no audio output opens: the outputs tried, as the user knows them.
QString SilentAudioNotice(const LanguageState& language, const QString& triedOutputs);

// Where a damaged melody file goes wrong: "line 5", "riga 5".
QString FileLineText(const LanguageState& language, int line);

// The About box's notice after the program's title.
QString AboutMakerNotice(const LanguageState& language);

// The maker's details the About box shows below the table's description, lines ended by CR LF.
QString AboutMakerDetails(const LanguageState& language);
