#pragma once

#include <QColor>
#include <QWidget>

class DesignCanvas;

// The main window's staff picture: a bass and a treble staff with their clefs on paper, and a
// control for each of the 46 notes, named "n" and the staff position (n11 ... n64). A
// ledger-line note is drawn on the picture and hidden by a cover label, visible while the note
// is hidden; any other note is a note-head image of its own, visible while the note shows.
// Heights are those of the range ruler beside it, so each note lies in the band that picks it.
class GrandStaff : public QWidget {
    Q_OBJECT
public:
    static inline const QColor Paper{255, 252, 240};
    static inline const QColor Ink{25, 25, 35};

    // Places the picture at (left, top) in twips on the canvas, with its note controls.
    GrandStaff(DesignCanvas* canvas, double left, double top);

    static double designHeight();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws the note at a staff position, head and ledger lines, in staff twips.
void PaintStaffNote(QPainter& painter, int position);
// Draws the paper, the staves, clefs and brace without any note, in staff twips.
void PaintEmptyGrandStaff(QPainter& painter);
