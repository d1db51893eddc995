/*
 * Carries out the composer's save, save as, save to A: and opening of browser entries, working
 * between the view, the dialogs and the melody files. `melodyFile` holds the path last saved or
 * opened. A plain save over that same file asks nothing, while one onto another existing melody
 * asks first. Typed names are checked for refused characters before anything is written.
 */
#include "composer/files/MelodyFileCommands.h"

#include "composer/files/BrowserCommands.h"
#include "composer/files/FileErrorText.h"
#include "composer/files/FileNames.h"
#include "composer/files/MelodyFiles.h"
#include "core/MessageTexts.h"
#include "core/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "services/ProgramTexts.h"
#include "services/SettingsStore.h"

#include <QDir>

#include <variant>

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QString SavedPrefix = QStringLiteral("Salvato: ");
const QString FloppyFolderSetting = QStringLiteral("FloppyFolder");

// Compares the resolved paths when `a` resolves. Otherwise, as for a file not yet saved, it
// compares both paths cleaned of "." and doubled separators. An empty path never matches, so with
// no file remembered the existence check alone decides.
bool samePath(const QString& a, const QString& b, FileSystem& fileSystem)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString left = fileSystem.canonicalPath(a);
    const QString right = fileSystem.canonicalPath(b);
    return !left.isEmpty() ? left == right : QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

MelodyFileCommands::MelodyFileCommands(ComposerFilesView& view, FolderState& folders, const LanguageState& language,
    Dialogs& dialogs, SettingsStore& settings, Drives& drives, FileSystem& fileSystem)
    : view(view)
    , folders(folders)
    , language(language)
    , texts(language.Texts)
    , dialogs(dialogs)
    , settings(settings)
    , drives(drives)
    , files(fileSystem)
{
}

void MelodyFileCommands::save()
{
    view.openBrowser();
    const QString name = view.melodyName();
    if (name.isEmpty()) {
        saveAs();
        return;
    }
    // After browsing, the current folder may hold another melody of this name.
    const QString target = MelodyFilePath(folders.MelodyFolder, name, files);
    // Asks only when the target is not the remembered file and a melody of that name exists;
    // answering no saves nothing.
    if (!samePath(target, melodyFile, files) && MelodyExists(folders.MelodyFolder, name, files) && !confirmOverwrite(name))
        return;
    SalvaMelodia(name);
}

void MelodyFileCommands::saveAs()
{
    view.openBrowser();
    // An empty soprano voice means there is nothing to save, and no box is shown.
    if (view.currentMelody().voices[Soprano].isEmpty())
        return;
    const QString oldName = view.melodyName();
    // The prompt starts from the selected entry's text, so choosing a melody and confirming saves
    // over that very file.
    const QString name = dialogs.input(texts.SaveAsPrompt, texts.SaveAsTitle, view.selectedBrowserText()).trimmed();
    // The name is set before the checks, and restoreName undoes it when the save is abandoned.
    view.setMelodyName(name);
    if (HoldsAnyOf(name, RefusedMelodyNameCharacters)) {
        restoreName(oldName);
        dialogs.message(texts.MsgBadMelodyName);
        return;
    }
    // An empty name passes on to SalvaMelodia, which then saves nothing.
    if (!name.isEmpty() && MelodyExists(folders.MelodyFolder, name, files) && !confirmOverwrite(name)) {
        restoreName(oldName);
        return;
    }
    SalvaMelodia(name);
}

bool MelodyFileCommands::confirmOverwrite(const QString& name)
{
    return dialogs.askYesNo(texts.MsgMelodyExists + ShownFileName(name) + LineBreak + texts.MsgOverwriteQuestion);
}

void MelodyFileCommands::restoreName(const QString& oldName)
{
    // With no name label showing, the view's name is cleared rather than given back.
    view.setMelodyName(view.nameLabel().isEmpty() ? QString() : oldName);
}

void MelodyFileCommands::SalvaMelodia(const QString& name)
{
    if (name.isEmpty())
        return;
    const QString target = MelodyFilePath(folders.MelodyFolder, name, files);
    if (const std::optional<FileError> error = SaveMelodyFile(target, view.currentMelody(), files)) {
        dialogs.message(FileErrorText(*error));
        return;
    }
    // Remembered only after a successful write, so the next plain save to this path asks nothing.
    melodyFile = target;
    view.hideModifiedMark();
    view.setNameLabel(SavedPrefix + ShownFileName(name));
    view.refreshBrowser();
}

std::optional<QString> MelodyFileCommands::floppyFolder()
{
    return FloppyFolder(settings.ReadOptionalString(FloppyFolderSetting), drives.mountedVolumes(), files);
}

void MelodyFileCommands::saveToFloppy()
{
    const Melody melody = view.currentMelody();
    if (melody.voices[Soprano].isEmpty())
        return;
    QString name = view.melodyName();
    if (name.isEmpty()) {
        name = dialogs.input(texts.SaveAsPrompt, texts.SaveAsTitle).trimmed();
        view.setMelodyName(name);
        if (name.isEmpty())
            return;
    }
    if (HoldsAnyOf(name, RefusedMelodyNameCharacters)) {
        view.setMelodyName(QString());
        dialogs.message(texts.MsgBadMelodyName);
        return;
    }
    view.setBusy(true);
    // Starts as not ready, so when no A: folder is found the not-ready box is shown.
    std::optional<FileError> error = FloppyNotReady();
    if (const std::optional<QString> floppy = floppyFolder())
        error = SaveMelodyFile(MelodyFilePath(*floppy, name, files), melody, files);
    view.setBusy(false);
    if (error) {
        dialogs.message(FloppyErrorText(*error, texts));
        return;
    }
    view.hideModifiedMark();
    dialogs.message(ShownFileName(name) + QStringLiteral(".mel") + LineBreak + texts.MsgSavedToFloppy);
}

void MelodyFileCommands::openEntry(const BrowserEntry& entry)
{
    switch (entry.kind) {
    case BrowserEntry::Parent:
        folders.MelodyFolder = ParentFolder(folders.MelodyFolder);
        view.refreshBrowser();
        return;
    case BrowserEntry::Folder:
        // The raw file name keeps the path's bytes, and the trailing "/" lets names be appended
        // directly.
        folders.MelodyFolder += entry.fileName + u'/';
        view.refreshBrowser();
        return;
    case BrowserEntry::Melody:
        openMelody(entry);
        return;
    }
}

void MelodyFileCommands::openMelody(const BrowserEntry& entry)
{
    const QString path = folders.MelodyFolder + entry.fileName;
    MelodyFileReading reading = LoadMelodyFile(path, files);
    // The reading is a FileError, a MelodyDamage with its line, or the Melody; only the Melody
    // changes the view.
    if (const FileError* error = std::get_if<FileError>(&reading)) {
        dialogs.message(FileErrorText(*error));
        return;
    }
    if (const MelodyDamage* damage = std::get_if<MelodyDamage>(&reading)) {
        dialogs.message(texts.MsgMelodyFileDamaged + LineBreak + FileLineText(language, damage->line));
        return;
    }
    view.applyLoadedMelody(std::get<Melody>(reading), entry.name);
    melodyFile = path;
    view.playMelody();
}

void MelodyFileCommands::forgetMelodyFile()
{
    // With nothing remembered, the next save asks before replacing any existing melody of its
    // name.
    melodyFile.clear();
}
