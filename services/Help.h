#pragma once

#include <functional>

struct AppContext;
class QWidget;

// Closes an open menu, then opens the program's help file at `context`.
void ShowHelp(const AppContext& ctx, int context);

// Makes F1 in `window` open help at the context `context` gives at that moment.
void BindHelpKey(QWidget* window, const AppContext& ctx, std::function<int()> context);
