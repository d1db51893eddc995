#include "composer/model/StepEditing.h"

#include "composer/model/DurationText.h"
#include "composer/model/ItemList.h"
#include "music/DurationNames.h"

QString GetDurationName(const Voice& voice, int index)
{
    // Lengths are compared as numbers, so "0.5" written under one number format and "0,5" under
    // the other both name an eighth.
    const std::optional<double> length = ReadDuration(ItemAt(voice.NoteRitString, index));
    const std::string_view name = length ? DurationName(*length) : UnnamedDuration;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

double GetEditDuration(const QString& durationName, int multiplier)
{
    return DurationOfName(durationName.toStdString()).value_or(1.0) * multiplier;
}
