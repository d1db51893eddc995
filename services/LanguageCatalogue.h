#pragma once

#include "core/MessageTexts.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

struct AppContext;
class QObject;
class QWidget;

// Which language text goes where: for every window with lines in the language table, its
// ids and the controls or message texts each id sets.
namespace language_catalogue {

enum class Property {
    Caption,       // label, button, frame, menu or menu item
    ToolTip,       // any control or menu item
    Text,          // multi-line text box
    Item,          // list item `item` of a combo box
    WindowCaption, // the window's own title; `control` is empty
    Message,       // the program-wide text `message`; `control` is empty
};

// Makes the text a control shows from the table's text; no value when the text cannot be
// used or what it is joined with is missing.
using Compose = std::optional<QString> (*)(AppContext& ctx, QWidget* window, const QString& text);

struct Target {
    Property property;
    QString control; // objectName; an array element is named "name(index)"
    int item = 0;
    QString MessageTexts::*message = nullptr;
    Compose compose = nullptr; // none: the text as it stands
};

struct WindowTexts {
    QString key; // the window's class name in lower case
    std::map<int, std::vector<Target>> ids;
};

// The windows in the order their keys are matched, the main window first.
const std::vector<WindowTexts>& windows();

// The caption a control shows; no value for a control that has none.
std::optional<QString> captionOf(QObject* control);

} // namespace language_catalogue

// Puts one table line's text where its id belongs in the window named by key (lower case).
// False when the id text is no 16-bit whole number or a target is missing or refuses the
// text; a key or id the catalogue does not know is ignored and counts as success.
bool SetLanguageText(AppContext& ctx, QWidget* window, const QString& idText, const QString& text,
    const QString& key);
