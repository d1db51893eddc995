#pragma once

#include "services/LanguageCatalogue.h"

#include <QWidget>

#include <memory>

struct AppContext;

// A stand-in for the window with this language key: a top-level widget holding every control
// the catalogue names for that window, all with empty texts (a combo box gets "item 0",
// "item 1", ...). The main window's stand-in is named "TRmainF" and has the speed scroll bar
// "Slider1", as the real one does.
std::unique_ptr<QWidget> makeFakeWindow(const QString& key);

// What a target shows now: the caption, tooltip, text or list item of its control, the
// window's title or the message text. "<missing>" when the control is not there.
QString shownText(const AppContext& ctx, QWidget* window, const language_catalogue::Target& target);
