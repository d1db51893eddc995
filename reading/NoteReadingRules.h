#pragma once

#include <QString>

#include <functional>

// The answer (1 Do ... 7 Si) that a released key gives while a note-reading run goes on:
// D, keypad 1, F, keypad 2, G, keypad 3, H. 0 for any other key (Windows virtual-key code).
int AnswerForKey(int virtualKey);

// The time a run took, as the results show it: minutes within the hour and seconds, without
// leading zeros, then " mm:ss" (125 s give "2:5 mm:ss").
QString TimeTakenText(double elapsedSeconds);

// A random staff position within low..high, as the exercise draws it: one value r (0 <= r < 1)
// per try, Int(Single(high - low + 1) * r + Single(low)) in single precision, tried again
// while it names no note or lies past high. 0 when the range holds no note, without drawing.
int DrawStaffPosition(int low, int high, const std::function<float()>& nextRandom);
