#pragma once

#include "core/MessageTexts.h"

#include <QString>

#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

struct AppContext;
class QObject;
class QWidget;

// Which language text goes where. Each window describes its own section (its ids and the
// controls or message texts each id sets) beside the window; the catalogue holds them all.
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

using Ids = std::map<int, std::vector<Target>>;

// One window's section.
struct WindowTexts {
    QString key; // the window's class name in lower case
    Ids ids;
};

// --- describing a section ----------------------------------------------------------------

Target caption(const QString& name, Compose compose = nullptr);
Target caption(const char* name, Compose compose = nullptr);
Target tip(const QString& name, Compose compose = nullptr);
Target tip(const char* name, Compose compose = nullptr);
// A toolbar image's tooltip: the text with a blank before and after it.
Target paddedTip(const char* name);
Target text(const char* name, Compose compose);
Target item(const char* name, int index);
Target windowCaption();
Target message(QString MessageTexts::*variable);

// Ids first, first + 1, ... each setting one property of the array elements at the given indexes.
void addElements(Ids& ids, int first, const char* name, std::initializer_list<int> indexes,
    Target (*make)(const QString&, Compose));
// The same for the elements firstIndex .. lastIndex, counting down when lastIndex is lower.
void addElementRange(Ids& ids, int first, const char* name, int firstIndex, int lastIndex,
    Target (*make)(const QString&, Compose));
void addMessages(Ids& ids, int first, std::initializer_list<QString MessageTexts::*> variables);
// One property of plain controls for ids first, first + 1, ...
void addControls(Ids& ids, int first, std::initializer_list<const char*> names,
    Target (*make)(const char*, Compose));

// --- what composed texts read --------------------------------------------------------------

// The caption a control shows; no value for a control that has none.
std::optional<QString> captionOf(QObject* control);
// The main window, which loads first and stays open; none before it exists.
QWidget* mainWindow();
// A caption of the main window as it reads now.
std::optional<QString> mainWindowCaption(const QString& control);
// A tooltip of the main window as it reads now.
std::optional<QString> mainWindowToolTip(const QString& control);
QObject* findControl(QWidget* window, const QString& name);

} // namespace language_catalogue

// Every window's section, in the order their keys are matched: the main window first.
struct LanguageCatalogue {
    std::vector<language_catalogue::WindowTexts> windows;
};

// Puts one table line's text where its id belongs in the window named by key (lower case).
// False when the id text is no 16-bit whole number or a target is missing or refuses the
// text; a key or id the catalogue does not know is ignored and counts as success.
bool SetLanguageText(AppContext& ctx, QWidget* window, const QString& idText, const QString& text,
    const QString& key);
