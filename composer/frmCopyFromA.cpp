/*
 * A modal dialog that lists the melodies found on a floppy and copies the selected ones into the
 * melody folder. The constructor builds the widgets and applies the language, but the listing
 * waits for the first activation, when the dialog is also placed relative to the composer.
 * CopyBusy is raised while listing or copying, and Form_Unload refuses to close meanwhile. After a
 * copy without error the dialog calls the refreshBrowser callback given at construction.
 */
#include "composer/frmCopyFromA.h"

#include "composer/files/FileErrorText.h"
#include "composer/files/FileNames.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/Dialogs.h"
#include "services/LanguageTable.h"
#include "ui/BusyPointer.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The dialog opens this far right of and below the composer's corner.
constexpr double OffsetTwips = 500;

} // namespace

// floppy may be empty; the dialog then lists nothing and reports the floppy as not ready.
frmCopyFromA::frmCopyFromA(AppContext& context, QWidget* composer, std::optional<QString> floppy,
    std::function<void()> ListaFD, FileSystem& fileSystem)
    : Form<QDialog>(composer)
    , ctx(context)
    , composer(composer)
    , floppy(std::move(floppy))
    , refreshBrowser(std::move(ListaFD))
    , files(fileSystem)
{
    buildControls();
    Form_Load();
}

void frmCopyFromA::buildControls()
{
    setObjectName(QStringLiteral("frmCopyFromA"));
    setWindowTitle(QStringLiteral("Copia files da dischetto"));
    setModal(true);

    // These captions are defaults; Form_Load replaces them when a language file exists.
    Label1 = named(new QLabel(QStringLiteral("Seleziona i files che vuoi copiare in:"), this), "Label1");
    lblCurrPath = named(new QLabel(this), "lblCurrPath");
    lblCurrPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A deep folder wraps instead of stretching the dialog past the screen.
    lblCurrPath->setWordWrap(true);
    lblCurrPath->setStyleSheet(QStringLiteral("font-weight: bold"));
    List1 = named(new QListWidget(this), "List1");
    // Several rows can be chosen, and cmdCopia_Click copies every selected row.
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdCopia = named(new QPushButton(QStringLiteral("Copia"), this), "cmdCopia");
    cmdChiudi = named(new QPushButton(QStringLiteral("Chiudi"), this), "cmdChiudi");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCopia);
    buttons->addWidget(cmdChiudi);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(lblCurrPath);
    layout->addWidget(List1, 1);
    layout->addLayout(buttons);
    resize(360, 320);

    connect(cmdCopia, &QPushButton::clicked, this, &frmCopyFromA::cmdCopia_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmCopyFromA::cmdChiudi_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmCopyFromA::List1_DblClick);
}

void frmCopyFromA::Form_Load()
{
    if (LanguageFileExists(ctx))
        ApplyLanguage(ctx, this, QStringLiteral("frmCopyFromA"));
}

void frmCopyFromA::Form_Activate()
{
    // The dialog comes back to the front after each of its own boxes: A: is listed once.
    if (listed)
        return;
    listed = true;
    // Twips become pixels here. For example, with 15 twips per pixel, 500 / 15 = 33.3 rounds to 33
    // pixels in each direction.
    const int offset = qRound(OffsetTwips / DesignCanvas::TwipsPerPixel);
    if (composer)
        move(composer->frameGeometry().topLeft() + QPoint(offset, offset));
    cmdChiudi->setFocus();
    lblCurrPath->setText(ShownFileName(ctx.state.folders.MelodyFolder));
    listFloppy();
}

void frmCopyFromA::listFloppy()
{
    CopyBusy = true;
    FloppyListing listing;
    // The listing starts out as a not-ready error, so with no floppy the message appears over an
    // empty list.
    listing.error = FloppyNotReady();
    if (floppy)
        listing = ListFloppyMelodies(*floppy, files);
    melodies = listing.melodies;
    // Rows are added in the order of melodies, so row n of List1 is melodies[n], as cmdCopia_Click
    // needs.
    for (const FloppyMelody& melody : melodies)
        List1->addItem(ShownFileName(melody.name));
    CopyBusy = false;
    if (listing.error)
        ctx.dialogs.message(FileErrorText(*listing.error));
}

void frmCopyFromA::cmdCopia_Click()
{
    QList<FloppyMelody> chosen;
    for (int row = 0; row < List1->count(); ++row) {
        if (List1->item(row)->isSelected())
            chosen.append(melodies[row]);
    }
    // With no selection or no floppy there is nothing to copy and no message.
    if (chosen.isEmpty() || !floppy)
        return;
    CopyBusy = true;
    std::optional<FileError> error;
    {
        // The busy pointer lasts only for this block, so it is gone before any error box opens.
        const BusyPointer busy;
        error = CopyFloppyMelodies(*floppy, chosen, ctx.state.folders.MelodyFolder, files);
    }
    CopyBusy = false;
    if (error) {
        ctx.dialogs.message(FileErrorText(*error));
        return;
    }
    // Only a copy without error refreshes the browser.
    refreshBrowser();
}

void frmCopyFromA::List1_DblClick()
{
    cmdCopia_Click();
}

void frmCopyFromA::cmdChiudi_Click()
{
    close();
}

void frmCopyFromA::Form_Unload(int& cancel)
{
    // Closing is refused while a listing or copy is under way.
    if (CopyBusy)
        cancel = 1;
}
