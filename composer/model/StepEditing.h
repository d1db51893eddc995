#pragma once

#include "composer/model/VoiceScore.h"

#include <QString>

// The lengths of step editing: the name of an element's length, and the length chosen in the edit
// panel.

// The name of the length of element `index` ("1/4", "(1/8)." ...), "na" when it has none or the
// element does not exist.
QString GetDurationName(const Voice& voice, int index);

// The length of a name from the edit panel's list (any other name counts as a quarter) times
// `multiplier`.
double GetEditDuration(const QString& durationName, int multiplier);
