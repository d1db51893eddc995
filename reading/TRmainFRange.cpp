// Choosing the exercise's range: the preset list, its keys and the ruler.
#include "reading/TRmainF.h"

#include "notation/StaffPositions.h"
#include "reading/NoteReadingRules.h"
#include "reading/RangePresets.h"

#include <QComboBox>
#include <QPushButton>

#include <algorithm>

void TRmainF::difficolt_Click()
{
    const int item = difficolt->currentIndex();
    const auto presets = RangePresets();
    if (item < 0 || item >= int(presets.size()))
        return;
    // A separator row falls back to the first preset and runs the handler again for it, which
    // relies on entry 0 not being a separator.
    if (presets[item].isSeparator()) {
        difficolt->setCurrentIndex(0);
        difficolt_Click();
    } else {
        Nascondinote();
        ShowNote(presets[item].low);
        ShowNote(presets[item].high);
        Limiteinf = presets[item].low;
        Limitesup = presets[item].high;
    }
    // One-shot flag: the next selection leaves Start as it was, and the flag clears itself.
    if (SkipPresetFocus) {
        SkipPresetFocus = false;
        return;
    }
    Start->setEnabled(true);
    Start->setFocus();
}

void TRmainF::Form_KeyUp(int keyCode, int)
{
    // While the button reads "Stop" an exercise is running and keys are answers; AnswerForKey
    // returning 0 means the key answers nothing.
    if (Start->text() == QLatin1String("Stop")) {
        if (const int answer = AnswerForKey(keyCode))
            JudgeAnswer(answer);
        return;
    }
    // Outside an exercise a key picks a preset; a negative index means the key has none.
    const int item = RangePresetForKey(keyCode);
    if (item < 0)
        return;
    difficolt->setCurrentIndex(item);
    difficolt_Click();
}

void TRmainF::Regolo_MouseDown(int, int, double, double y)
{
    // A click that lands while Start is held down is no choice of range.
    if (Start->isDown())
        return;
    // Once both ends are chosen, further clicks are ignored.
    if (RulerClick1 != 0 && RulerClick2 != 0)
        return;
    Start->setEnabled(false);
    // The guard above rules out both being set, so equal here means both are 0: a fresh pick
    // clears the notes shown before.
    if (RulerClick1 == RulerClick2)
        Nascondinote();
    const int k = StaffPositionAtRulerY(y);
    // A y that maps to no staff position is ignored, and Start stays disabled.
    if (k == 0)
        return;
    ShowNote(k);
    if (RulerClick1 != 0)
        RulerClick2 = k;
    else
        RulerClick1 = k;
    SetRangeFromRuler();
}

void TRmainF::SetRangeFromRuler()
{
    // Picking the same position twice discards the pick. After one click at 12, Limiteinf is
    // min(12, 0) = 0 and Start stays off; a second click at 7 gives 7..12 and enables Start.
    if (RulerClick1 == RulerClick2) {
        RulerClick1 = 0;
        RulerClick2 = 0;
        Nascondinote();
        return;
    }
    Limiteinf = std::min(RulerClick1, RulerClick2);
    Limitesup = std::max(RulerClick1, RulerClick2);
    if (RulerClick1 != 0 && RulerClick2 != 0) {
        Start->setEnabled(true);
        Start->setFocus();
    }
}
