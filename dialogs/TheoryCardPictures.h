#pragma once

#include <QVector>
#include <QWidget>

// The drawn pictures of the theory reference card.

// Each note value from the whole note down to the 64th, with its rest, one value per row.
class NoteValuesPicture : public QWidget {
public:
    NoteValuesPicture(int rowHeight, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowHeight;
};

// One key signature on a grand staff: the treble staff above the bass staff.
class KeySignaturePicture : public QWidget {
public:
    // fifths > 0: that many sharps; fifths < 0: that many flats.
    KeySignaturePicture(int fifths, QWidget* parent);

    int fifths() const { return keyFifths; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int keyFifths;
};

// Where the key-signature table's parts lie. Its columns, left to right: number of
// accidentals, altered notes, major key, minor key, row button. Two heading rows: the
// first names the columns, the second splits the mode heading into major and minor.
struct KeyTableLayout {
    QVector<int> columnEdges; // six x positions: the rules around and between the five columns
    int top = 0;
    int headingRowHeight = 0;
    int rowHeight = 0;
    QVector<int> rowFifths; // the key signature of each row, top to bottom

    int rowTop(int row) const { return top + 2 * headingRowHeight + row * rowHeight; }
    int bottom() const { return rowTop(int(rowFifths.size())); }
};

// The ruling of the key-signature table and its first column, the number of sharps or
// flats of each row. The table's labels and buttons lie on top of it.
class KeyTablePicture : public QWidget {
public:
    KeyTablePicture(const KeyTableLayout& layout, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KeyTableLayout table;
};
