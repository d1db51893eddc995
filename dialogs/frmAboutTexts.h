#pragma once

#include "services/LanguageCatalogue.h"

// The About box's section of the language catalogue.
language_catalogue::WindowTexts frmAboutTexts();
