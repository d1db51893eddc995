#pragma once

struct MessageTexts;
class QString;

// The prompts of the ear-training window's prompt line, by their language text id. The window
// keeps the id it shows, so what the prompt asks for never depends on the table's wording.
enum class StepPrompt {
    None = 0, // an empty line
    FirstKey = 180,
    SecondKey = 181,
    ReferenceKey = 182,
    PitchRunning = 183,
    PitchStopped = 184,
    IntervalRunning = 215,
    ChordRunning = 216,
    Ready = 217,
};

const QString& StepPromptText(const MessageTexts& texts, StepPrompt prompt);
