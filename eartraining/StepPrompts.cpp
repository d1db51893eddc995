/*
 * Gives the message-table text for each prompt id, so the prompt line follows the loaded language
 * while the window keeps only the id.
 */
#include "eartraining/StepPrompts.h"

#include "core/MessageTexts.h"

const QString& StepPromptText(const MessageTexts& texts, StepPrompt prompt)
{
    // The text is returned by reference, so the empty one must outlive the call. A static does,
    // and it also answers any value outside the enumeration.
    static const QString empty;
    switch (prompt) {
    case StepPrompt::None: return empty;
    case StepPrompt::FirstKey: return texts.StepFirstKeyText;
    case StepPrompt::SecondKey: return texts.StepSecondKeyText;
    case StepPrompt::ReferenceKey: return texts.StepReferenceKeyText;
    case StepPrompt::PitchRunning: return texts.StepPitchRunningText;
    case StepPrompt::PitchStopped: return texts.StepPitchStoppedText;
    case StepPrompt::IntervalRunning: return texts.StepIntervalRunningText;
    case StepPrompt::ChordRunning: return texts.StepChordRunningText;
    case StepPrompt::Ready: return texts.StepReadyText;
    }
    return empty;
}
