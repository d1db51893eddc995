#pragma once

#include "services/LanguageCatalogue.h"

// The main window's section of the language catalogue.
language_catalogue::WindowTexts TRmainFTexts();
