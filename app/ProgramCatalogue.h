#pragma once

struct LanguageCatalogue;

// The language catalogue of every window of the program, the main window first.
const LanguageCatalogue& ProgramCatalogue();
