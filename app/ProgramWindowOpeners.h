#pragma once

#include "core/WindowOpeners.h"

// The openers the program hands the main window: each makes its window afresh and shows it
// modally until it closes.
class ProgramWindowOpeners : public WindowOpeners {
public:
    void openEarTraining(AppContext& ctx) override;
    void openComposer(AppContext& ctx) override;
};
