#pragma once

#include "services/LanguageCatalogue.h"

// The composer's section of the language catalogue.
language_catalogue::WindowTexts frmComposerTexts();
