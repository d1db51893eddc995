/*
 * Draws a keyboard of 35 white keys itself and lays a label over the lower part of each key to
 * take the mouse and show the lit state. keyArea gives every key's rectangle from the widget's
 * size. placeLabels derives each label and the middle C mark from it again on every resize, and
 * paintEvent uses it to draw the white keys and then the black keys over them. Lighting a key only
 * switches its label's fill on or off, so the label, not the whole key, shows the light colour.
 */
#include "ui/PianoKeyboard.h"

#include "music/NoteNames.h"
#include "ui/NamedControl.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// This gives five octaves of seven white keys; each white key is the widget's width divided by
// this count.
constexpr int WhiteKeyCount = 35;
// Black keys reach this far down the keyboard; a white key's label starts below them.
constexpr double BlackKeyDepth = 0.62;
constexpr double BlackKeyWidth = 0.62; // of a white key
constexpr double WhiteLabelTop = 0.70;
constexpr double WhiteLabelBottom = 0.97;
constexpr double BlackLabelTop = 0.30;
constexpr double BlackLabelBottom = 0.58;
constexpr double MarkTop = 0.635;
constexpr double MarkSize = 0.05; // of the keyboard's height

// The light of a lit key: light blue.
const QColor LitColour(0xC0, 0xC0, 0xFF);

// Position of each pitch class among the seven white keys of an octave; for a black key,
// the white key on its right.
constexpr int WhiteSlot[12] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};

// With a 700-pixel width each white key is 20 wide. Index 13 starts at (1 × 7 + WhiteSlot[1]) × 20
// = 160; if that key is black, it is 12.4 wide and centred on that edge, starting at 153.8.
QRectF keyArea(int index, QSizeF size)
{
    const double whiteWidth = size.width() / WhiteKeyCount;
    const double left = (index / 12 * 7 + WhiteSlot[index % 12]) * whiteWidth;
    if (!IsBlackKey(index))
        return QRectF(left, 0, whiteWidth, size.height());
    const double width = whiteWidth * BlackKeyWidth;
    return QRectF(left - width / 2, 0, width, size.height() * BlackKeyDepth);
}

// One key's label: it reports the mouse to the keyboard.
class KeyLabel : public QLabel {
public:
    KeyLabel(PianoKeyboard* keyboard, int index) : QLabel(keyboard), keyboard(keyboard), index(index) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Any button sends keyPressed, but only a left press can end in keyClicked.
        leftPressed = event->button() == Qt::LeftButton;
        emit keyboard->keyPressed(index);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A click needs the left button pressed on this label and released with the pointer still
        // inside it.
        const bool click
            = leftPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        leftPressed = false;
        emit keyboard->keyReleased(index);
        if (click)
            emit keyboard->keyClicked(index);
    }

    // The second press of a double click is no new press or click.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Clearing the flag keeps the release that follows the double click from sending
        // keyClicked.
        leftPressed = false;
        if (event->button() == Qt::LeftButton)
            emit keyboard->keyDoubleClicked(index);
    }

private:
    PianoKeyboard* keyboard;
    int index;
    bool leftPressed = false;
};

// The round mark on middle C.
class MiddleCMark : public QLabel {
public:
    explicit MiddleCMark(PianoKeyboard* keyboard) : QLabel(keyboard), keyboard(keyboard) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(120, 20, 20), 1));
        painter.setBrush(QColor(220, 40, 40));
        const double side = std::min(width(), height()) - 2;
        painter.drawEllipse(QRectF((width() - side) / 2, (height() - side) / 2, side, side));
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            emit keyboard->middleCDoubleClicked();
    }

private:
    PianoKeyboard* keyboard;
};

} // namespace

PianoKeyboard::PianoKeyboard(QWidget* parent) : QWidget(parent)
{
    for (int k = 0; k < KeyCount; ++k) {
        keys[k] = named(new KeyLabel(this, k), "lb", k);
        QPalette palette = keys[k]->palette();
        // The light colour sits in the palette from the start; setKeyLit only turns on or off the
        // fill that shows it.
        palette.setColor(QPalette::Window, LitColour);
        keys[k]->setPalette(palette);
        keys[k]->setAutoFillBackground(false);
    }
    middleCMark = named(new MiddleCMark(this), "Lbdoc");
    middleCMark->setToolTip(QStringLiteral("Do Centrale"));
    placeLabels();
}

void PianoKeyboard::setKeyLit(int index, bool lit)
{
    if (index < 0 || index >= KeyCount)
        return;
    keys[index]->setAutoFillBackground(lit);
    keys[index]->update();
}

bool PianoKeyboard::isKeyLit(int index) const
{
    return index >= 0 && index < KeyCount && keys[index]->autoFillBackground();
}

void PianoKeyboard::unlightAllKeys()
{
    for (int k = 0; k < KeyCount; ++k)
        setKeyLit(k, false);
}

QRectF PianoKeyboard::keyLabelArea(int index, QSizeF keyboardSize)
{
    if (index < 0 || index >= KeyCount)
        return {};
    const QRectF key = keyArea(index, keyboardSize);
    const double height = keyboardSize.height();
    if (IsBlackKey(index)) {
        // Black-key labels are inset 12 % of the key width on each side and white-key labels 8 %.
        // Black-key labels span 0.30 to 0.58 of the height; white-key labels span 0.70 to 0.97,
        // below the black keys' 0.62 depth.
        const double inset = key.width() * 0.12;
        return QRectF(key.left() + inset, height * BlackLabelTop, key.width() - 2 * inset,
            height * (BlackLabelBottom - BlackLabelTop));
    }
    const double inset = key.width() * 0.08;
    return QRectF(key.left() + inset, height * WhiteLabelTop, key.width() - 2 * inset,
        height * (WhiteLabelBottom - WhiteLabelTop));
}

void PianoKeyboard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeLabels();
}

void PianoKeyboard::placeLabels()
{
    for (int k = 0; k < KeyCount; ++k)
        keys[k]->setGeometry(keyLabelArea(k, size()).toAlignedRect());
    const QRectF middleC = keyArea(MiddleCKey, size());
    const double side = height() * MarkSize;
    // The mark's square, with a side of 5 % of the height, is centred over middle C at 63.5 % of
    // the way down and grown by one pixel each way to leave room for its outline.
    middleCMark->setGeometry(
        QRectF(middleC.center().x() - side / 2, height() * MarkTop, side, side).toAlignedRect().adjusted(-1, -1, 1, 1));
}

// Lighting a key repaints only that key's area: only the keys there are drawn again.
void PianoKeyboard::paintEvent(QPaintEvent* event)
{
    // The 2-pixel margin covers the half-pixel inset of the white keys and the 2 pixels the black
    // keys reach above the top, so any key overlapping the repainted area is redrawn.
    const QRectF dirty = QRectF(event->rect()).adjusted(-2, -2, 2, 2);
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(40, 30, 30));

    QLinearGradient ivory(0, 0, 0, height());
    ivory.setColorAt(0, QColor(236, 234, 228));
    ivory.setColorAt(0.75, QColor(255, 255, 252));
    ivory.setColorAt(1, QColor(214, 212, 205));
    QFont octaveFont = font();
    octaveFont.setPixelSize(std::max(6, int(height() * 0.08)));
    painter.setFont(octaveFont);
    for (int k = 0; k < KeyCount; ++k) {
        const QRectF key = keyArea(k, size()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (IsBlackKey(k) || !key.intersects(dirty))
            continue;
        painter.setPen(QPen(QColor(90, 85, 80), 1));
        painter.setBrush(ivory);
        painter.drawRect(key);
        // Only C keys carry an octave name; index 0 is labelled C2 and index 12 C3.
        if (k % 12 == 0) {
            painter.setPen(QColor(150, 145, 140));
            painter.drawText(key.adjusted(0, 0, 0, -height() * 0.04), Qt::AlignHCenter | Qt::AlignBottom,
                QStringLiteral("C%1").arg(k / 12 + 2));
        }
    }

    QLinearGradient ebony(0, 0, 0, height() * BlackKeyDepth);
    ebony.setColorAt(0, QColor(20, 20, 24));
    ebony.setColorAt(0.85, QColor(58, 56, 62));
    ebony.setColorAt(1, QColor(12, 12, 14));
    // Antialiasing is on only for the black keys' rounded corners, which are drawn after the white
    // keys so they lie on top.
    painter.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < KeyCount; ++k) {
        // Starting 2 pixels above the top pushes the upper rounded corners out of view, so only
        // the lower ones show.
        const QRectF key = keyArea(k, size()).adjusted(0, -2, 0, 0);
        if (!IsBlackKey(k) || !key.intersects(dirty))
            continue;
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(ebony);
        painter.drawRoundedRect(key, 1.5, 1.5);
    }
}
