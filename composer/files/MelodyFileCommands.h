#pragma once

#include "composer/files/FileSystem.h"
#include "composer/files/Melody.h"
#include "composer/files/MelodyFolder.h"

#include <QString>

#include <optional>

class Dialogs;
class Drives;
class SettingsStore;
struct FolderState;
struct LanguageState;
struct MessageTexts;

// What saving and opening melodies need from the composer window.
class ComposerFilesView {
public:
    virtual ~ComposerFilesView() = default;

    // The melody the window holds now.
    virtual Melody currentMelody() const = 0;
    // The melody's name, without folder and extension; "" for one never saved or opened. A name
    // opened from a folder keeps its bytes (FileNames.h); the name label shows it readably.
    virtual QString melodyName() const = 0;
    virtual void setMelodyName(const QString& name) = 0;
    // The name label's text.
    virtual QString nameLabel() const = 0;
    virtual void setNameLabel(const QString& text) = 0;
    virtual void hideModifiedMark() = 0;
    // Shows the melody browser and the text of its selected entry.
    virtual void openBrowser() = 0;
    virtual QString selectedBrowserText() const = 0;
    virtual void refreshBrowser() = 0;
    // The busy mouse pointer.
    virtual void setBusy(bool busy) = 0;
    // Puts a melody read from a file in place of the window's, named and unmodified.
    virtual void applyLoadedMelody(const Melody& melody, const QString& name) = 0;
    // Plays the whole melody, unless a playback runs; returns when it ends.
    virtual void playMelody() = 0;
};

// Saving the melody, under its name, a new one or on drive A:, and opening a melody of the
// browser. A save never writes over another melody's file unasked, and an opened file is checked
// whole before anything of the window changes.
class MelodyFileCommands {
public:
    MelodyFileCommands(ComposerFilesView& view, FolderState& folders, const LanguageState& language,
        Dialogs& dialogs, SettingsStore& settings, Drives& drives, FileSystem& fileSystem = RealFileSystem());

    void save();
    void saveAs();
    void saveToFloppy();
    // Writes the melody into the current folder as `name`; nothing for an empty name.
    void SalvaMelodia(const QString& name);
    // A folder entry moves the browser; a melody entry opens that melody.
    void openEntry(const BrowserEntry& entry);
    // The melody is new: its file, if it had one, is no longer its own.
    void forgetMelodyFile();

    // The folder of drive A:, none when it is not ready.
    std::optional<QString> floppyFolder();
    FileSystem& fileSystem() { return files; }

private:
    void openMelody(const BrowserEntry& entry);
    // The name as it goes back after a refused one.
    void restoreName(const QString& oldName);
    bool confirmOverwrite(const QString& name);

    ComposerFilesView& view;
    FolderState& folders;
    const LanguageState& language;
    const MessageTexts& texts;
    Dialogs& dialogs;
    SettingsStore& settings;
    Drives& drives;
    FileSystem& files;
    // The file the melody came from or was last saved to; a save may replace it unasked.
    QString melodyFile;
};
