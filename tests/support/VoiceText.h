#pragma once

#include "composer/model/VoiceScore.h"

#include <QStringList>

// A voice written compactly for a test: "60/1/n 00/0.5/p" gives each element's note,
// duration in quarter notes and letter.
inline Voice VoiceOf(const char* text)
{
    Voice voice;
    for (const QString& element : QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = element.split(u'/');
        AppendElement(voice, parts[0], parts[1], parts[2]);
    }
    return voice;
}
