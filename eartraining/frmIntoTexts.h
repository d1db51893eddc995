#pragma once

#include "services/LanguageCatalogue.h"

// The ear-training window's section of the language catalogue.
language_catalogue::WindowTexts frmIntoTexts();
