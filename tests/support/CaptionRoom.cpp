/*
 * Measures, for the common Qt control kinds, each text a control shows against the room the
 * control gives it, so layout tests can find clipped captions. MeasureCaptions picks one helper by
 * the control's type. The helper fills CaptionRoom entries, then the width and height entries lose
 * whatever ancestors cut off. ControlPath names a control for test messages.
 */
#include "support/CaptionRoom.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextEdit>

namespace {

// Text of only whitespace counts as no text, so it is never measured.
bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The part of the control that its containers leave in view, in its own coordinates.
QSize sizeInView(const QWidget& control)
{
    // The control's rect is intersected with each ancestor's rect mapped into the control's
    // coordinates, up to and including the window. A 100-pixel-wide button at x = 80 in a 150-wide
    // parent keeps 70 pixels in view.
    QRect inView = control.rect();
    for (const QWidget* up = control.parentWidget(); up && !control.isWindow(); up = up->parentWidget()) {
        inView &= QRect(control.mapFrom(up, QPoint(0, 0)), up->size());
        if (up->isWindow())
            break;
    }
    return inView.size();
}

void addSize(std::vector<CaptionRoom>& found, const QString& text, QSize needed, QSize room)
{
    // Gives two entries, one per dimension, with the same text.
    found.push_back({text, "width", needed.width(), room.width()});
    found.push_back({text, "height", needed.height(), room.height()});
}

void measureLabel(const QLabel& label, std::vector<CaptionRoom>& found)
{
    // A label showing a picture has no caption to measure.
    if (blank(label.text()) || !label.pixmap().isNull())
        return;
    // A wrapping label can widen no further, so only its height counts: the height it needs at its
    // present width against its actual height.
    if (label.wordWrap())
        found.push_back({label.text(), "height", label.heightForWidth(label.width()), label.height()});
    else
        addSize(found, label.text(), label.sizeHint(), label.size());
}

void measurePushButton(const QPushButton& button, std::vector<CaptionRoom>& found)
{
    // The style option is filled as for painting the button, with the auto-default flag when set,
    // so the style returns the same contents rect it draws the text into. TextShowMnemonic keeps
    // the '&' marks from taking width.
    QStyleOptionButton option;
    option.initFrom(&button);
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    addSize(found, button.text(), button.fontMetrics().size(Qt::TextShowMnemonic, button.text()), contents.size());
}

void measureButton(const QAbstractButton& button, std::vector<CaptionRoom>& found)
{
    if (blank(button.text()))
        return;
    // Other buttons, such as check boxes and radio buttons, compare their size hint with their
    // size.
    if (const auto* push = qobject_cast<const QPushButton*>(&button))
        measurePushButton(*push, found);
    else
        addSize(found, button.text(), button.sizeHint(), button.size());
}

// Each item as the closed box shows it, in its edit field.
void measureComboBox(const QComboBox& combo, std::vector<CaptionRoom>& found)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    // Every item is measured, not only the current one, since any item may be shown in the closed
    // box. A field 120 pixels wide gives a room of 118.
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    // the label is drawn one pixel inside the field on each side
    const int room = field.width() - 2;
    for (int i = 0; i < combo.count(); ++i) {
        const QString text = combo.itemText(i);
        if (!blank(text))
            found.push_back({text, "width", combo.fontMetrics().horizontalAdvance(text), room});
    }
}

void measureLineEdit(const QLineEdit& edit, std::vector<CaptionRoom>& found)
{
    if (blank(edit.text()))
        return;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    // The frame width only counts for a framed edit, and the widget's own text margins are removed
    // from the contents rect.
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                               .marginsRemoved(edit.textMargins());
    // a line edit keeps two pixels free on either side of its text
    constexpr int sideMargin = 2;
    // A contents rect 100 pixels wide leaves a room of 96.
    found.push_back({edit.text(), "width", edit.fontMetrics().horizontalAdvance(edit.text()),
        contents.width() - 2 * sideMargin});
}

void measureList(const QListView& list, std::vector<CaptionRoom>& found)
{
    // A list that may scroll sideways can always reach its text, so it gives nothing, and so does
    // a list without a model. Each row's hinted width is compared with the viewport width.
    if (list.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || !list.model())
        return;
    for (int row = 0; row < list.model()->rowCount(list.rootIndex()); ++row) {
        const QModelIndex item = list.model()->index(row, list.modelColumn(), list.rootIndex());
        const QString text = item.data().toString();
        if (!blank(text))
            found.push_back({text, "width", list.sizeHintForIndex(item).width(), list.viewport()->width()});
    }
}

// A text box shows its whole text when it needs no scrolling: its scroll bar's range beyond
// one page is what is hidden.
void measureTextBox(const QString& text, const QScrollBar& bar, std::vector<CaptionRoom>& found)
{
    // The needed value is the whole scroll span. With pageStep 10 and range 0 to 4, it needs 14
    // against a room of 10. A range of 0 to 0 fits exactly.
    if (!blank(text))
        found.push_back({text, "scroll range", bar.pageStep() + bar.maximum() - bar.minimum(), bar.pageStep()});
}

} // namespace

// The order of the checks decides which helper a control gets. A group box counts only with a
// non-blank title. Any other type gives no entries.
std::vector<CaptionRoom> MeasureCaptions(const QWidget& control)
{
    std::vector<CaptionRoom> found;
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        measureLabel(*label, found);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        measureButton(*button, found);
    else if (const auto* group = qobject_cast<const QGroupBox*>(&control); group && !blank(group->title()))
        found.push_back({group->title(), "width", group->minimumSizeHint().width(), group->width()});
    else if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        measureComboBox(*combo, found);
    else if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        measureLineEdit(*edit, found);
    else if (const auto* list = qobject_cast<const QListView*>(&control))
        measureList(*list, found);
    else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control))
        measureTextBox(plain->toPlainText(), *plain->verticalScrollBar(), found);
    else if (const auto* rich = qobject_cast<const QTextEdit*>(&control))
        measureTextBox(rich->toPlainText(), *rich->verticalScrollBar(), found);

    // Only width and height entries lose the clipped part. A 100-wide control with 70 in view
    // loses 30 pixels of room, while scroll-range entries keep theirs.
    const QSize lost = control.size() - sizeInView(control);
    for (CaptionRoom& caption : found) {
        const QLatin1String dimension(caption.dimension);
        if (dimension == QLatin1String("width"))
            caption.room -= lost.width();
        else if (dimension == QLatin1String("height"))
            caption.room -= lost.height();
    }
    return found;
}

QString ControlPath(const QWidget& control)
{
    QStringList names;
    // The walk stops after the window. An unnamed control is named by its class, as "a QLabel".
    // Unnamed ancestors, ones named "canvas" and Qt's internal "qt_" names are left out, and the
    // rest are joined with " in ".
    for (const QWidget* w = &control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString name = w->objectName();
        if (w == &control && name.isEmpty())
            names << QStringLiteral("a %1").arg(QString::fromLatin1(w->metaObject()->className()));
        else if (!name.isEmpty() && name != QLatin1String("canvas") && !name.startsWith(QLatin1String("qt_")))
            names << name;
    }
    return names.join(QLatin1String(" in "));
}
