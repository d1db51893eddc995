#pragma once

#include "services/LanguageCatalogue.h"

// The metronome set-up's section of the language catalogue.
language_catalogue::WindowTexts frmConfMetroTexts();
