#pragma once

#include "services/LanguageCatalogue.h"

// The sections of the windows still to be built: the composer and its floppy copy dialog.
// Each moves beside its window when the window comes.
language_catalogue::WindowTexts frmComposerTexts();
language_catalogue::WindowTexts frmCopyFromATexts();
