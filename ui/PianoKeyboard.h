#pragma once

#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <array>

class QLabel;

// The on-screen piano of five octaves, C2 to B6: a keyboard picture with one transparent
// label per key, lb(0..59), key k standing for MIDI note k + 36, and the middle-C mark Lbdoc.
// It shows and tells: it lights keys when asked and reports what the mouse does to them;
// what a press means is the window's business.
class PianoKeyboard : public QWidget {
    Q_OBJECT
public:
    static constexpr int KeyCount = 60;
    static constexpr int LowestNote = 36;
    static constexpr int MiddleCKey = 24;

    explicit PianoKeyboard(QWidget* parent = nullptr);

    // Lights key `index` (its label turns opaque light blue) or puts the light out; the key is
    // painted at the next paint, which every wait of the program lets run, so lighting keys
    // never holds up the notes they go with. An index outside 0..59 does nothing.
    void setKeyLit(int index, bool lit);
    bool isKeyLit(int index) const;
    void unlightAllKeys();

    // Where the label of key `index` lies on a keyboard of the given size: the lower part of
    // the key, below the black keys for a white key. A null rect outside 0..59.
    static QRectF keyLabelArea(int index, QSizeF keyboardSize);

signals:
    // Any mouse button went down or up on key `index`.
    void keyPressed(int index);
    void keyReleased(int index);
    // The left button was pressed and released on the key; a double click is one click,
    // followed by keyDoubleClicked.
    void keyClicked(int index);
    void keyDoubleClicked(int index);
    void middleCDoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLabels();

    std::array<QLabel*, KeyCount> keys{};
    QLabel* middleCMark = nullptr;
};
