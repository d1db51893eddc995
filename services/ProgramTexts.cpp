/*
 * Each text is chosen by the table's EnglishTable flag: English when it is set, Italian otherwise.
 * Only two texts take a value: the silent-audio notice takes the list of outputs tried, and the
 * line text takes the line number.
 */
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
    // The single %1 marker receives the list as it is, so an empty list leaves the parentheses
    // empty.
    return text.arg(triedOutputs);
}

QString FileLineText(const LanguageState& language, int line)
{
    // QString::number writes the line in plain digits, never in the user's number locale, so
    // thousands get no separator.
    return (language.EnglishTable ? QStringLiteral("line ") : QStringLiteral("riga ")) + QString::number(line);
}

QString AboutMakerNotice(const LanguageState& language)
{
    return language.EnglishTable ? QStringLiteral(" - music education for pupils and teachers")
                                 : QStringLiteral(" - musica per allievi e insegnanti");
}

QString AboutMakerDetails(const LanguageState& language)
{
    // Lines are joined by CR LF in both languages, with a blank line between the two sentences.
    return language.EnglishTable
        ? QStringLiteral("Varimbo is made by the Varimbo developers.\r\n\r\n"
                         "Free to use in schools, music classes and at home.")
        : QStringLiteral("Varimbo è fatto dagli sviluppatori di Varimbo.\r\n\r\n"
                         "Uso libero a scuola, nei corsi di musica e a casa.");
}
