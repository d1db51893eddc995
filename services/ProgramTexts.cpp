#include "services/ProgramTexts.h"

#include "core/ProgramState.h"

QString SilentAudioNotice(const LanguageState& language, const QString& triedOutputs)
{
    const QString text = language.EnglishTable
        ? QStringLiteral("No audio output could be opened (tried %1), so the program runs silently. "
                         "Check that a sound card is connected and not held by another program, "
                         "then start the program again.")
        : QStringLiteral("Non è stato possibile aprire alcuna uscita audio (provate: %1), perciò il "
                         "programma funziona senza suono. Controllare che una scheda audio sia collegata "
                         "e non sia occupata da un altro programma, poi riavviare il programma.");
    return text.arg(triedOutputs);
}

QString FileLineText(const LanguageState& language, int line)
{
    return (language.EnglishTable ? QStringLiteral("line ") : QStringLiteral("riga ")) + QString::number(line);
}
