#pragma once

#include "notation/Clef.h"

#include <QFont>
#include <QPainterPath>

#include <vector>

class QPainter;

namespace notation {

enum class Accidental { Sharp, Flat };
enum class Duration { Whole, Half, Quarter, Eighth, Sixteenth, ThirtySecond, SixtyFourth };
enum class Stem { Up, Down };

// Positions on a staff are counted in steps: 0 is the bottom line, 1 the space above it,
// 2 the second line, ... 8 the top line; below and above the staff the count goes on.

// The steps of a key signature's accidentals in the order they are written. fifths > 0 is
// that many sharps, fifths < 0 that many flats (at most seven of either).
std::vector<int> keySignatureSteps(Clef clef, int fifths);

// Draws music notation on one five-line staff, with the glyphs of a music font.
// Every x is the left edge of what is drawn; each draw returns the x just after it.
class StaffDrawing {
public:
    StaffDrawing(QPainter& painter, qreal topLineY, qreal lineSpacing, const QString& fontFamily = musicFontFamily());

    // "Symbola" when installed; otherwise the default font, whose fallbacks may still
    // hold some of the symbols (missing ones are simply not drawn).
    static QString musicFontFamily();

    qreal lineSpacing() const { return spacing; }
    qreal stepY(int step) const;

    void drawLines(qreal left, qreal right) const;
    qreal drawClef(Clef clef, qreal x) const;
    qreal drawAccidental(Accidental accidental, int step, qreal x) const;
    qreal drawKeySignature(Clef clef, int fifths, qreal x) const;
    // Head, stem, flags and whatever ledger lines the step needs.
    qreal drawNote(Duration duration, int step, qreal x, Stem stem) const;
    // A black note head alone, with the ledger lines its step needs, as note-reading
    // exercises show a pitch.
    qreal drawNoteHead(int step, qreal x) const;
    qreal noteHeadWidth() const;
    // How far ledger lines reach out on either side of a head.
    qreal ledgerLineOverhang() const { return 0.35 * spacing; }
    qreal drawRest(Duration duration, qreal x) const;

private:
    QPainterPath glyph(char32_t symbol) const;
    // Fills a glyph scaled by scale, moving its point `from` (in glyph units) to `to`;
    // a non-zero outline also strokes its edge with a pen that wide.
    void fill(const QPainterPath& path, qreal scale, QPointF from, QPointF to, qreal outline = 0) const;
    void drawLedgerLines(int step, qreal left, qreal right) const;
    // Draws a head glyph and its ledger lines; returns the head's right edge.
    qreal drawHead(const QPainterPath& head, int step, qreal x) const;

    QPainter& painter;
    qreal topY;
    qreal spacing;
    QFont glyphFont;
};

} // namespace notation
