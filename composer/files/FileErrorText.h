#pragma once

#include "composer/files/MelodyFiles.h"
#include "core/MessageTexts.h"

#include <QString>

// The texts of the boxes that report a failed file operation.

// The error's number, a line break and the system's description.
QString FileErrorText(const FileError& error);

// A failed save to drive A:: "Errore: " and a number, an empty line, then the full-disk text for
// a full disk or quota (61), the not-ready text when there is no A: or no medium in it (71), or
// the error's own number and description.
QString FloppyErrorText(const FileError& error, const MessageTexts& texts);

// What a save to A: fails with when there is no A: at all.
FileError FloppyNotReady();
