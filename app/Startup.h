#pragma once

#include <memory>

struct AppContext;
class SingleInstance;
class TRmainF;

// The program's start: refuses a second copy, chooses the language, help file and sound
// folder, and shows the main window. Returns no window when another copy runs.
std::unique_ptr<TRmainF> Main(AppContext& ctx, SingleInstance& instance);

// The settings a new user starts with.
void CreateFirstStartSettings(AppContext& ctx);
