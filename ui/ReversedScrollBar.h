#pragma once

#include <QScrollBar>

// A scroll bar whose scale runs from its maximum at the left or top end to its minimum at the
// other end. value() keeps its meaning; the arrows, clicks on the track and their repeats, the
// wheel and the context menu move the thumb the way the user points, as on any scroll bar.
class ReversedScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ReversedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

private:
    void stepAsDrawn(int action);
    void moveFromValue(qint64 distance);
};
