#pragma once

#include <vector>

class MidiRecorder;
class QWidget;

// The 99th percentile of a set of values; 0 for none.
double Percentile99(std::vector<double> values);

// The time of the first note-on that sounds at or after `since`; `since` when none does.
double FirstNoteOnAfter(const MidiRecorder& recorder, double since);

// A left click queued for `target`, as the user's mouse would make it.
void PostClick(QWidget* target);
