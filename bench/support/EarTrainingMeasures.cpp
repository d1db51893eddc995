/*
 * Gives the ear-training benchmarks their shared measures: a 99th percentile of delays, the first
 * note-on in a recorder's messages, and a queued press and release that the event loop delivers as
 * a click.
 */
#include "support/EarTrainingMeasures.h"

#include "platform/virtual/MidiRecorder.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

double Percentile99(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // With 10 values, ceil(9.9) - 1 = 9 picks the largest.
    return values[std::min(values.size() - 1, size_t(std::ceil(values.size() * 0.99)) - 1)];
}

double FirstNoteOnAfter(const MidiRecorder& recorder, double since)
{
    for (const MidiRecorder::Event& e : recorder.messages())
        if (e.time >= since && (e.status() & 0xF0) == 0x90 && e.data2() > 0)
            return e.time;
    // Returning `since` makes a missing note read as zero delay.
    return since;
}

void PostClick(QWidget* target)
{
    const QPointF at(2, 2);
    QApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}
