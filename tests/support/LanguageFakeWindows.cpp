/*
 * Builds bare widget trees shaped by the language catalogue, and reads back what each catalogue
 * target currently displays. makeFakeWindow collects every named control across the catalogue
 * entries whose key matches. It gives each control a widget type able to hold the properties the
 * entries ask of it. shownText then finds the target's control by object name and reads the
 * matching property, or returns a bracketed placeholder when the control or property is absent.
 */
#include "support/LanguageFakeWindows.h"

#include "app/ProgramCatalogue.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

#include <map>
#include <set>

using language_catalogue::Property;
using language_catalogue::Target;

namespace {

// Everything the catalogue asks of one control: the set of properties, and how many list items it
// must have (the highest item index plus one).
struct ControlNeeds {
    std::set<Property> properties;
    int items = 0;
};

// The first match wins: Item, then Text, then Caption. For example, a control asked for both
// Caption and Item becomes a combo box.
QWidget* makeControl(const ControlNeeds& needs, QWidget* window)
{
    if (needs.properties.count(Property::Item)) {
        auto* combo = new QComboBox(window);
        for (int i = 0; i < needs.items; ++i)
            combo->addItem(QStringLiteral("item %1").arg(i));
        return combo;
    }
    if (needs.properties.count(Property::Text))
        return new QPlainTextEdit(window);
    if (needs.properties.count(Property::Caption))
        return new QLabel(window);
    return new QWidget(window);
}

QString textOf(QObject* control)
{
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return rich->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText();
    return QStringLiteral("<no text>");
}

QString toolTipOf(QObject* control)
{
    if (auto* action = qobject_cast<QAction*>(control))
        return action->toolTip();
    if (auto* widget = qobject_cast<QWidget*>(control))
        return widget->toolTip();
    return QStringLiteral("<no tooltip>");
}

} // namespace

std::unique_ptr<QWidget> makeFakeWindow(const QString& key)
{
    auto window = std::make_unique<QWidget>();
    // The key is lowercase, but the main window's object name has its own capitals.
    window->setObjectName(key == QLatin1String("trmainf") ? QStringLiteral("TRmainF") : key);

    std::map<QString, ControlNeeds> controls;
    for (const auto& texts : ProgramCatalogue().windows) {
        if (texts.key != key)
            continue;
        for (const auto& [id, targets] : texts.ids) {
            for (const Target& target : targets) {
                // Targets with no control name, such as window captions and messages, create no
                // widget.
                if (target.control.isEmpty())
                    continue;
                ControlNeeds& needs = controls[target.control];
                needs.properties.insert(target.property);
                // A target at item 2 makes sure the combo gets at least 3 items.
                needs.items = std::max(needs.items, target.item + 1);
            }
        }
    }
    // std::map keeps names unique, so a control named by several targets is created once.
    for (const auto& [name, needs] : controls)
        makeControl(needs, window.get())->setObjectName(name);

    if (key == QLatin1String("trmainf"))
        (new QScrollBar(window.get()))->setObjectName(QStringLiteral("Slider1"));
    return window;
}

QString shownText(const AppContext& ctx, QWidget* window, const Target& target)
{
    // Messages are read straight from the language texts through the target's member pointer. No
    // control is involved.
    if (target.property == Property::Message)
        return ctx.state.language.Texts.*target.message;
    if (target.property == Property::WindowCaption)
        return window->windowTitle();

    // findChild searches recursively by object name.
    QObject* control = window->findChild<QObject*>(target.control);
    if (!control)
        return QStringLiteral("<missing>");
    switch (target.property) {
    case Property::Caption:
        return language_catalogue::captionOf(control).value_or(QStringLiteral("<no caption>"));
    case Property::ToolTip:
        return toolTipOf(control);
    case Property::Text:
        return textOf(control);
    case Property::Item:
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return combo->itemText(target.item);
        return QStringLiteral("<no list>");
    // Any other property shows an empty string.
    default:
        return {};
    }
}
