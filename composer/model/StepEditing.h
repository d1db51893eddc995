#pragma once

#include "composer/model/VoiceScore.h"

#include <QString>

#include <optional>

// Step mode: walking through the active voice's play range one element at a time, and
// changing, deleting or inserting an element where the walk stands.

// The name of the length of element `index` ("1/4", "(1/8)." ...), "na" when it has none or the
// element does not exist.
QString GetDurationName(const Voice& voice, int index);

// The length of a name from the edit panel's list (any other name counts as a quarter) times
// `multiplier`.
double GetEditDuration(const QString& durationName, int multiplier);

// The element a step click shows next in a voice that holds elements: `direction` 1 (">") moves
// to the following element, -1 ("<") to the one before, wrapping at the ends of the play range.
// `current` is none when step mode starts, so the first ">" shows the range's first element
// and the first "<" its last. The range is taken within the voice, so the answer is always one
// of its elements.
int StepPosition(const Voice& voice, std::optional<int> current, int direction);

// Whether `index` is an element of the voice, the only place the edit buttons act on.
bool IsStepPosition(const Voice& voice, int index);

// What an edit writes: the note chosen, the length and the letter (n s t a p). A rest ("p") has
// the note "00"; any other letter needs a note of 36..95, else the edit writes nothing.
struct EditedElement {
    int note = 0;
    double length = 0;
    QString letter;
};
bool IsWritable(const EditedElement& element);

// The length "M" writes: the edit panel's, or two thirds of it with the triplet chosen.
double ModifiedLength(double editLength, bool triplet);
// The length "I" writes: two thirds of the entry panel's note value with the triplet chosen,
// else the edit panel's.
double InsertedLength(double editLength, double baseDuration, bool triplet);

// "M": element `index` takes the edit. Each item is written only where it differs (notes and
// lengths compared as numbers), so the lists keep their other bytes.
struct ModifyOutcome {
    bool changed = false;
    bool lengthChanged = false;
};
ModifyOutcome ModifyElement(Voice& voice, int index, const EditedElement& element);

// "C": removes element `index` and gives the new step position: the element before it, or the
// new first element when the first was removed (0 too when the voice is now empty). The range's
// start moves down with the step position. None when the voice has no such element.
std::optional<int> DeleteStepElement(Voice& voice, int index);

// "I": puts the edit after element `index`; false when the voice has no such element or the
// edit is not writable.
bool InsertStepElement(Voice& voice, int index, const EditedElement& element);
