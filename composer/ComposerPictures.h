#pragma once

#include <QRectF>

class QPainter;

// The composer's pictures, drawn to any size.

// The note-value buttons: 0 whole note ... 6 sixty-fourth note.
void PaintNoteValuePicture(QPainter& painter, int index, const QRectF& area);

// The attribute buttons: 0 dot, 1 staccato, 2 tie, 3 triplet, 4 appoggiato, 5 accent.
void PaintAttributePicture(QPainter& painter, int index, const QRectF& area);

// The toolbar images: 1 delayed play, 2 instrument, 3 open, 4 save, 5 save as, 6 help.
void PaintComposerToolPicture(QPainter& painter, int button, const QRectF& area);

// The small grand staff behind the note cursor, with the ledger lines the cursor's step needs
// reaching out around `cursorCentreX`. A cursor of height h whose top is at s * h / 2 + h
// stands on staff step s; step 19 is middle C, each natural note one step, larger steps lower.
void PaintCursorStaff(QPainter& painter, const QRectF& area, double cursorHeight, int cursorStep,
    double cursorCentreX);
