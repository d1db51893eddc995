#pragma once

#include "composer/files/FileSystem.h"
#include "composer/files/MelodyFolder.h"

#include <QObject>
#include <QString>

#include <optional>

class Drives;
class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidget;
class QWidget;
struct AppContext;

// The controls of the composer's melody browser panel.
struct MelodyBrowserControls {
    QWidget* Fr2 = nullptr;
    QLabel* lblPercorso = nullptr;
    QComboBox* cmbDrive = nullptr;
    QListWidget* List1 = nullptr;
    QAbstractButton* cmdEseguiFile = nullptr;
    QAbstractButton* cmdMkdir = nullptr;
    QAbstractButton* cmdDelete = nullptr;
    QAbstractButton* cmdRename = nullptr;
    QAbstractButton* cmdD = nullptr;
    QAbstractButton* cmdChiudi = nullptr;

    // The controls of these names inside `panel`, itself named Fr2.
    static MelodyBrowserControls find(QWidget* panel);
};

// What the browser needs from the composer window.
class MelodyBrowserHost {
public:
    virtual ~MelodyBrowserHost() = default;
    // The Play button reads "Stop".
    virtual bool playing() const = 0;
    virtual void focusPlayButton() = 0;
    // Moves into a folder entry or opens a melody entry.
    virtual void openEntry(const BrowserEntry& entry) = 0;
};

// The melody browser: the current folder's subfolders and melodies, the drives, the demo folder,
// and new folders, deletes and renames. It keeps each entry's kind and real file name, bytes
// included, beside the text the list shows.
class MelodyBrowser : public QObject {
    Q_OBJECT
public:
    MelodyBrowser(const MelodyBrowserControls& controls, MelodyBrowserHost& host, AppContext& context,
        Drives& drives, FileSystem& fileSystem = RealFileSystem());

    void mnuApri_Click();
    void ListaD();
    void ListaFD();
    void cmbdrive_Click();
    void cmdD_Click();
    void cmdEseguiFile_Click();
    void List1_DblClick();
    void cmdMkdir_Click();
    void cmdDelete_Click();
    void cmdRename_Click();
    void cmdChiudi_Click();

    // The selected entry; none when nothing is selected.
    std::optional<BrowserEntry> selectedEntry() const;
    // Its text with the name's own bytes, so a save as under it replaces that very file.
    QString selectedText() const;

private:
    QString& melodyFolder();
    // Shows the outcome of a new folder or a rename: its box, or the refreshed list.
    void report(const struct BrowserChange& change, const QString& badName, const QString& nameTaken);

    MelodyBrowserControls c;
    MelodyBrowserHost& host;
    AppContext& ctx;
    Drives& drives;
    FileSystem& files;
    bool fillingDrives = false;
};
