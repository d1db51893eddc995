/*
 * Writes language table texts into a window's controls, its title or MessageTexts, guided by
 * per-window Ids maps that the builder functions fill, one id to a vector of targets.
 * SetLanguageText picks the section by key and the entry by id, then setTarget runs each target's
 * optional compose step and dispatches on its property. Controls are looked up by objectName under
 * the window, and captionOf and the mainWindow helpers let compose steps read what the main window
 * shows now.
 */
#include "services/LanguageCatalogue.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "ui/NamedControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace language_catalogue {
namespace {

// --- setting targets ---------------------------------------------------------------------

bool setCaption(QObject* control, const QString& text)
{
    // The casts are tried in turn and the first match wins; a null or unsupported control matches
    // none and yields false, which fails the whole line.
    if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
    else
        return false;
    return true;
}

bool setToolTip(QObject* control, const QString& text)
{
    // Any widget takes a tooltip, but QAction is not a QWidget, so it is tried on its own first.
    if (auto* action = qobject_cast<QAction*>(control))
        action->setToolTip(text);
    else if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setToolTip(text);
    else
        return false;
    return true;
}

bool setText(QObject* control, const QString& text)
{
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else
        return false;
    return true;
}

bool setItem(QObject* control, int index, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(control);
    // An index at or past the item count is refused rather than adding an item; a missing or
    // non-combo control is refused too.
    if (!combo || index >= combo->count())
        return false;
    combo->setItemText(index, text);
    return true;
}

bool setTarget(AppContext& ctx, QWidget* window, const Target& target, const QString& tableText)
{
    // A compose step may reject the text with no value, which fails the line before anything is
    // set.
    const std::optional<QString> text =
        target.compose ? target.compose(ctx, window, tableText) : tableText;
    if (!text)
        return false;

    switch (target.property) {
    case Property::Message:
        // Writes through the member pointer into the program-wide texts, so no window is needed
        // for this case.
        ctx.state.language.Texts.*target.message = *text;
        return true;
    case Property::WindowCaption:
        if (!window)
            return false;
        window->setWindowTitle(*text);
        return true;
    case Property::Caption:
        return setCaption(findControl(window, target.control), *text);
    case Property::ToolTip:
        return setToolTip(findControl(window, target.control), *text);
    case Property::Text:
        return setText(findControl(window, target.control), *text);
    case Property::Item:
        return setItem(findControl(window, target.control), target.item, *text);
    }
    return false;
}

std::optional<QString> padded(AppContext&, QWidget*, const QString& text)
{
    // With the text "Open" the tooltip becomes " Open ".
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

} // namespace

// --- describing a section ----------------------------------------------------------------

Target caption(const QString& name, Compose compose)
{
    return {Property::Caption, name, 0, nullptr, compose};
}

Target caption(const char* name, Compose compose)
{
    return caption(QString::fromUtf8(name), compose);
}

Target tip(const QString& name, Compose compose)
{
    return {Property::ToolTip, name, 0, nullptr, compose};
}

Target tip(const char* name, Compose compose)
{
    return tip(QString::fromUtf8(name), compose);
}

Target paddedTip(const char* name)
{
    return tip(name, padded);
}

Target text(const char* name, Compose compose)
{
    return {Property::Text, QString::fromUtf8(name), 0, nullptr, compose};
}

Target item(const char* name, int index)
{
    return {Property::Item, QString::fromUtf8(name), index, nullptr, nullptr};
}

Target windowCaption()
{
    return {Property::WindowCaption, {}, 0, nullptr, nullptr};
}

Target message(QString MessageTexts::*variable)
{
    return {Property::Message, {}, 0, variable, nullptr};
}

void addElements(Ids& ids, int first, const char* name, std::initializer_list<int> indexes,
    Target (*make)(const QString&, Compose))
{
    // Each id gets a one-target vector, replacing whatever that id held; with first 10 and indexes
    // {3, 5}, id 10 targets element 3 and id 11 element 5.
    for (const int index : indexes)
        ids[first++] = {make(ElementName(name, index), nullptr)};
}

void addElementRange(Ids& ids, int first, const char* name, int firstIndex, int lastIndex,
    Target (*make)(const QString&, Compose))
{
    // Both ends are included: firstIndex 4 and lastIndex 2 give elements 4, 3, 2 at ids first to
    // first + 2, and equal ends give a single id.
    const int step = lastIndex >= firstIndex ? 1 : -1;
    for (int index = firstIndex;; index += step) {
        ids[first++] = {make(ElementName(name, index), nullptr)};
        if (index == lastIndex)
            break;
    }
}

void addMessages(Ids& ids, int first, std::initializer_list<QString MessageTexts::*> variables)
{
    // Ids follow the order of the list, one message member each.
    for (const auto variable : variables)
        ids[first++] = {message(variable)};
}

void addControls(Ids& ids, int first, std::initializer_list<const char*> names,
    Target (*make)(const char*, Compose))
{
    for (const char* name : names)
        ids[first++] = {make(name, nullptr)};
}

// --- what composed texts read --------------------------------------------------------------

std::optional<QString> captionOf(QObject* control)
{
    // The cast order matches setCaption, so a control reads back the same property that a caption
    // target writes.
    if (auto* action = qobject_cast<QAction*>(control))
        return action->text();
    if (auto* menu = qobject_cast<QMenu*>(control))
        return menu->title();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    return std::nullopt;
}

QWidget* mainWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // The first top-level widget with this objectName is the one returned.
        if (top->objectName() == QLatin1String("TRmainF"))
            return top;
    }
    return nullptr;
}

std::optional<QString> mainWindowCaption(const QString& control)
{
    QWidget* window = mainWindow();
    if (!window)
        return std::nullopt;
    return captionOf(findControl(window, control));
}

std::optional<QString> mainWindowToolTip(const QString& control)
{
    QWidget* window = mainWindow();
    if (!window)
        return std::nullopt;
    // A match that is not a widget, such as a QAction, gives no value here.
    const auto* found = qobject_cast<QWidget*>(findControl(window, control));
    if (!found)
        return std::nullopt;
    return found->toolTip();
}

QObject* findControl(QWidget* window, const QString& name)
{
    // findChild searches all descendants, not only direct children; a null window finds nothing.
    return window ? window->findChild<QObject*>(name) : nullptr;
}

} // namespace language_catalogue

bool SetLanguageText(AppContext& ctx, QWidget* window, const QString& idText, const QString& text,
    const QString& key)
{
    using namespace language_catalogue;
    const auto& all = ctx.catalogue.windows;
    // Sections are searched in catalogue order and the first with an equal key is used.
    const auto texts = std::find_if(all.begin(), all.end(),
        [&](const WindowTexts& w) { return w.key == key; });
    if (texts == all.end())
        return true;

    bool isNumber = false;
    // toShort fails for text that is no whole number or lies outside -32768..32767, such as "12a"
    // or "70000".
    const short id = idText.toShort(&isNumber);
    if (!isNumber)
        return false;
    const auto found = texts->ids.find(id);
    if (found == texts->ids.end())
        return true;

    // Targets are applied in order and the first refusal stops the loop; targets set before it
    // keep the new text.
    for (const Target& target : found->second) {
        if (!setTarget(ctx, window, target, text))
            return false;
    }
    return true;
}
