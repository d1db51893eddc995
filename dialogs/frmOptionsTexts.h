#pragma once

#include "services/LanguageCatalogue.h"

// The theory card's section of the language catalogue.
language_catalogue::WindowTexts frmOptionsTexts();
