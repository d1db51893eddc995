#pragma once

#include "services/LanguageCatalogue.h"

// The MIDI device dialog's section of the language catalogue.
language_catalogue::WindowTexts frmMidiTestTexts();
