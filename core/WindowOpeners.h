#pragma once

struct AppContext;

// How the main window opens the two other windows without knowing them: the program hands it
// openers through AppContext (app/ holds the real ones, which make each window afresh).
class WindowOpeners {
public:
    virtual ~WindowOpeners() = default;

    // Opens the ear-training window modally and returns when it has closed. The window shows
    // the exercise whose request flag is set and takes the help context from the state, so
    // the caller sets both first.
    virtual void openEarTraining(AppContext& ctx) = 0;
    // Opens the composer modally and returns when it has closed.
    virtual void openComposer(AppContext& ctx) = 0;
};
