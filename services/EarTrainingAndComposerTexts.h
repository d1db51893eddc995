#pragma once

#include "services/LanguageCatalogue.h"

// The section of the window still to be built, the composer's floppy copy dialog. It moves
// beside its window when the window comes.
language_catalogue::WindowTexts frmCopyFromATexts();
