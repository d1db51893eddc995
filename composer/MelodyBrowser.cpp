/*
 * Drives the melody-file panel. It looks up the panel's child widgets by object name, fills the
 * drive list and the listing of the current melody folder, and turns button clicks into folder and
 * melody commands from `BrowserCommands`. Results are shown through the context's dialogs, and the
 * listing is refreshed after a change. The current folder lives in the program state and is shared
 * with the rest of the program; choosing a drive or the demo button rewrites it. Refreshing drives
 * or listing is skipped while the host is playing. List items carry their entry in user roles, so
 * a selection can be rebuilt as a `BrowserEntry`.
 */
#include "composer/MelodyBrowser.h"

#include "composer/files/BrowserCommands.h"
#include "composer/files/FileErrorText.h"
#include "composer/files/FileNames.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <variant>

namespace {

// Resolved against the program's own path by `ctx.programPath`.
const QString DemoFolder = QStringLiteral("Melodie/Demo/");

// Where a list item keeps its entry.
constexpr int KindRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;
constexpr int FileNameRole = Qt::UserRole + 2;

template <class Control>
Control* child(QWidget* panel, const char* name)
{
    // `findChild` searches all descendants and yields null when no child has that name.
    return panel->findChild<Control*>(QLatin1String(name));
}

} // namespace

MelodyBrowserControls MelodyBrowserControls::find(QWidget* panel)
{
    // The controls are given positionally, so this order must match the member order of
    // `MelodyBrowserControls`.
    return MelodyBrowserControls{panel, child<QLabel>(panel, "lblPercorso"), child<QComboBox>(panel, "cmbDrive"),
        child<QListWidget>(panel, "List1"), child<QAbstractButton>(panel, "cmdEseguiFile"),
        child<QAbstractButton>(panel, "cmdMkdir"), child<QAbstractButton>(panel, "cmdDelete"),
        child<QAbstractButton>(panel, "cmdRename"), child<QAbstractButton>(panel, "cmdD"),
        child<QAbstractButton>(panel, "cmdChiudi")};
}

MelodyBrowser::MelodyBrowser(const MelodyBrowserControls& controls, MelodyBrowserHost& host, AppContext& context,
    Drives& drives, FileSystem& fileSystem)
    : c(controls)
    , host(host)
    , ctx(context)
    , drives(drives)
    , files(fileSystem)
{
    // `activated` is emitted only on a user's choice, not on `setCurrentIndex`; `fillingDrives`
    // also guards the refill.
    connect(c.cmbDrive, &QComboBox::activated, this, &MelodyBrowser::cmbdrive_Click);
    connect(c.List1, &QListWidget::itemDoubleClicked, this, &MelodyBrowser::List1_DblClick);
    connect(c.cmdEseguiFile, &QAbstractButton::clicked, this, &MelodyBrowser::cmdEseguiFile_Click);
    connect(c.cmdMkdir, &QAbstractButton::clicked, this, &MelodyBrowser::cmdMkdir_Click);
    connect(c.cmdDelete, &QAbstractButton::clicked, this, &MelodyBrowser::cmdDelete_Click);
    connect(c.cmdRename, &QAbstractButton::clicked, this, &MelodyBrowser::cmdRename_Click);
    connect(c.cmdD, &QAbstractButton::clicked, this, &MelodyBrowser::cmdD_Click);
    connect(c.cmdChiudi, &QAbstractButton::clicked, this, &MelodyBrowser::cmdChiudi_Click);
}

QString& MelodyBrowser::melodyFolder()
{
    return ctx.state.folders.MelodyFolder;
}

void MelodyBrowser::mnuApri_Click()
{
    // Does nothing if the panel is already shown with a listing; otherwise shows it and fills both
    // lists.
    if (!c.Fr2->isHidden() && c.List1->count() > 0)
        return;
    c.Fr2->show();
    ListaD();
    ListaFD();
}

void MelodyBrowser::ListaD()
{
    if (host.playing())
        return;
    // Raised while the combo is rebuilt, so `cmbdrive_Click` ignores the changes this causes.
    fillingDrives = true;
    const QList<Volume> volumes = drives.mountedVolumes();
    // With no volumes found, the combo keeps its earlier contents.
    if (!volumes.isEmpty()) {
        c.cmbDrive->clear();
        for (const Volume& volume : volumes)
            c.cmbDrive->addItem(volume.root);
        // Selects the volume holding the current folder; if its root is not listed, `findText`
        // yields −1 and nothing is selected.
        c.cmbDrive->setCurrentIndex(c.cmbDrive->findText(VolumeRootOf(volumes, melodyFolder())));
    }
    fillingDrives = false;
}

void MelodyBrowser::cmbdrive_Click()
{
    if (fillingDrives || c.cmbDrive->currentIndex() < 0)
        return;
    // The chosen volume's root replaces the folder, so the listing starts at that root.
    melodyFolder() = c.cmbDrive->currentText();
    ListaFD();
}

void MelodyBrowser::cmdD_Click()
{
    // `ListaD` then reselects the drive that holds the demo folder.
    melodyFolder() = ctx.programPath(DemoFolder);
    ListaD();
    ListaFD();
}

void MelodyBrowser::ListaFD()
{
    if (host.playing())
        return;
    const QString folder = melodyFolder();
    // The folder as it is named on disk: on Linux another letter case names another folder.
    const QString shownFolder = ShownFileName(folder);
    c.lblPercorso->setText(shownFolder);
    c.lblPercorso->setToolTip(u' ' + shownFolder + u' ');
    c.List1->clear();
    // True when the folder is itself the root of a mounted volume; it is passed on to
    // `BrowserEntries`.
    const bool atVolumeRoot = VolumeRootOf(drives.mountedVolumes(), folder) == folder;
    for (const BrowserEntry& entry : BrowserEntries(folder, atVolumeRoot, files)) {
        // The list shows the on-disk spelling, while the roles keep the entry's own name and file
        // name.
        auto* item = new QListWidgetItem(ShownFileName(entry.text()), c.List1);
        item->setData(KindRole, int(entry.kind));
        item->setData(NameRole, entry.name);
        item->setData(FileNameRole, entry.fileName);
    }
}

std::optional<BrowserEntry> MelodyBrowser::selectedEntry() const
{
    const QListWidgetItem* item = c.List1->currentItem();
    // A current item that is not selected counts as no selection.
    if (!item || !item->isSelected())
        return std::nullopt;
    // The kind comes back from the int stored under `KindRole` when the listing was filled.
    return BrowserEntry{BrowserEntry::Kind(item->data(KindRole).toInt()), item->data(NameRole).toString(),
        item->data(FileNameRole).toString()};
}

QString MelodyBrowser::selectedText() const
{
    const std::optional<BrowserEntry> entry = selectedEntry();
    return entry ? entry->text() : QString();
}

void MelodyBrowser::cmdEseguiFile_Click()
{
    if (const std::optional<BrowserEntry> entry = selectedEntry())
        host.openEntry(*entry);
}

void MelodyBrowser::List1_DblClick()
{
    // A double-click opens the entry only when nothing is playing.
    if (!host.playing())
        cmdEseguiFile_Click();
}

void MelodyBrowser::report(const BrowserChange& change, const QString& badName, const QString& nameTaken)
{
    // Only `Done` refreshes the listing, and `Empty` shows nothing. For `NameTaken`, the shown
    // name is appended to the message.
    switch (change.result) {
    case BrowserChange::Empty:
        return;
    case BrowserChange::BadName:
        ctx.dialogs.message(badName);
        return;
    case BrowserChange::NameTaken:
        ctx.dialogs.message(nameTaken + ShownFileName(change.name));
        return;
    case BrowserChange::Failed:
        ctx.dialogs.message(FileErrorText(change.error));
        return;
    case BrowserChange::Done:
        ListaFD();
        return;
    }
}

void MelodyBrowser::cmdMkdir_Click()
{
    const MessageTexts& texts = ctx.state.language.Texts;
    const QString typed = ctx.dialogs.input(texts.NewFolderPrompt, texts.NewFolderTitle);
    report(MakeMelodyFolder(melodyFolder(), typed, files), texts.MsgBadFolderName, texts.MsgFolderExists);
}

void MelodyBrowser::cmdRename_Click()
{
    const std::optional<BrowserEntry> entry = selectedEntry();
    // Only melodies can be renamed; with a folder or nothing selected, the click does nothing.
    if (!entry || entry->kind != BrowserEntry::Melody)
        return;
    const MessageTexts& texts = ctx.state.language.Texts;
    // The prompt starts with the melody's current name.
    const QString typed = ctx.dialogs.input(texts.RenamePrompt, texts.RenameMelodyTitle, entry->name);
    report(RenameMelody(melodyFolder(), *entry, typed, files), texts.MsgBadNewName, texts.MsgMelodyNameExists);
}

void MelodyBrowser::cmdDelete_Click()
{
    const std::optional<BrowserEntry> entry = selectedEntry();
    if (host.playing() || !entry)
        return;
    const MessageTexts& texts = ctx.state.language.Texts;
    std::optional<QString> question;
    if (entry->kind == BrowserEntry::Folder) {
        // A folder is offered for deletion only when the check succeeds and finds it empty; any
        // other kind of entry gets no question.
        const std::variant<bool, FileError> empty = CheckFolderEmpty(melodyFolder() + entry->fileName + u'/', files);
        if (const FileError* error = std::get_if<FileError>(&empty))
            ctx.dialogs.message(FileErrorText(*error));
        else if (!std::get<bool>(empty))
            ctx.dialogs.message(texts.MsgFolderNotEmpty);
        else
            question = texts.DeleteFolderQuestion;
    } else if (entry->kind == BrowserEntry::Melody) {
        question = texts.DeleteMelodyQuestion;
    }
    // The question reads as its text, then the shown name, then " ?".
    if (question && ctx.dialogs.askYesNo(*question + ShownFileName(entry->name) + QStringLiteral(" ?"))) {
        if (const std::optional<FileError> error = DeleteEntry(melodyFolder(), *entry, files))
            ctx.dialogs.message(FileErrorText(*error));
        else
            ListaFD();
    }
    // Focus returns to the play button whether or not anything was deleted, but not after the
    // early return.
    host.focusPlayButton();
}

void MelodyBrowser::cmdChiudi_Click()
{
    // Hiding the panel keeps its listing, so `mnuApri_Click` then reshows and refills it.
    c.Fr2->hide();
    host.focusPlayButton();
}
