#pragma once

#include <QString>

// The answer (1 Do ... 7 Si) that a released key gives while a note-reading run goes on:
// D, keypad 1, F, keypad 2, G, keypad 3, H. 0 for any other key (Windows virtual-key code).
int AnswerForKey(int virtualKey);

// The time a run took, as the results show it: minutes within the hour and seconds, without
// leading zeros, then " mm:ss" (125 s give "2:5 mm:ss").
QString TimeTakenText(double elapsedSeconds);
