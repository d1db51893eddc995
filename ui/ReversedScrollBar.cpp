#include "ui/ReversedScrollBar.h"

#include <algorithm>

ReversedScrollBar::ReversedScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    setInvertedAppearance(true);
    // A plain scroll bar lowers its value when the wheel turns away from the user, which takes
    // the thumb toward the top or left; here the higher values stand there.
    setInvertedControls(false);
    connect(this, &QAbstractSlider::actionTriggered, this, &ReversedScrollBar::stepAsDrawn);
}

// Qt applies the arrows', the track's and the menu's steps as if the minimum stood at the top
// or left, and reports each one before the value takes the new thumb position: the position is
// turned round here. The step counts from the value, not from where Qt put the thumb, so that a
// step away from the end the thumb rests at still moves. A drag, the wheel and a click that
// jumps report SliderMove and already follow the drawn scale.
void ReversedScrollBar::stepAsDrawn(int action)
{
    switch (action) {
    case SliderSingleStepAdd:
        moveFromValue(-qint64(singleStep()));
        break;
    case SliderSingleStepSub:
        moveFromValue(singleStep());
        break;
    case SliderPageStepAdd:
        moveFromValue(-qint64(pageStep()));
        break;
    case SliderPageStepSub:
        moveFromValue(pageStep());
        break;
    case SliderToMinimum:
        setSliderPosition(maximum());
        break;
    case SliderToMaximum:
        setSliderPosition(minimum());
        break;
    default:
        break;
    }
}

void ReversedScrollBar::moveFromValue(qint64 distance)
{
    setSliderPosition(int(std::clamp<qint64>(value() + distance, minimum(), maximum())));
}
