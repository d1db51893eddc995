#pragma once

#include <QString>

#include <vector>

class QWidget;

// One text a control shows, against the room the control gives it: in pixels, or in the
// scroll bar's steps for a text box.
struct CaptionRoom {
    QString text;
    const char* dimension; // "width", "height" or "scroll range"
    int needed;
    int room;

    bool fits() const { return needed <= room; }
};

// The texts `control` shows and their room: the caption of a label (its height when it
// wraps by design) or button, the title of a group box, each item of a combo box and of a
// list that does not scroll sideways, the text of a one-line box, and the whole text of a
// multi-line box, which must show without scrolling. Room cut off by a container the control
// overflows is no room. Blank texts and controls that show no text of their own give nothing.
std::vector<CaptionRoom> MeasureCaptions(const QWidget& control);

// "lblTs in frmMetro in TRmainF": the control by its name, or its kind where it has none,
// and its named containers.
QString ControlPath(const QWidget& control);
