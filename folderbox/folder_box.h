// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drives.h"
#include "posix_file_system.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QListWidget;

namespace trackloom {

class Dialogs;
class FolderEntryDelegate;
class TrackFindBox;
class FolderWatch;

// A drive chooser over a folder list in which the user walks the machine's folders and picks
// one. A pick stores the folder's full path in selectedItem and raises pathChange; writes from
// code never raise it. Paths keep the bytes of names that are not UTF-8 (see path_text.h).
class folderBox : public QWidget {
    Q_OBJECT

  public:
    // `listDrives` lists the machine's drives and `fileSystem` the folders; tests hand in their
    // own.
    explicit folderBox(
        Dialogs& dialogs, QWidget* parent = nullptr, DriveSource listDrives = mountedDrives,
        std::unique_ptr<FileSystem> fileSystem = std::make_unique<PosixFileSystem>());

    QString selectedItem;
    bool handleError = false;

    QString Drive() const;
    void setDrive(const QString& drive);
    QString Path() const;
    void setPath(const QString& path);
    void Refresh();
    // Opens the box that finds tracks below the listed folder (Ctrl+F).
    void openFind();

    QComboBox* objDrive = nullptr;
    QListWidget* objDir = nullptr;
    TrackFindBox* findBox = nullptr;

  signals:
    void pathChange();
    void driveError();
    void folderError();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Reads the folders the list shows again, keeping the highlighted entry and the scroll
    // position while the list stays in the same folder.
    void refreshList();
    std::optional<QStringList> entriesOf(const QString& folder) const;
    QStringList listedEntries() const;
    bool moveList(const QString& folder);
    void moveListToNearestFolder(const QString& folder);
    void readDrives();
    void showDrive(const QString& drive);
    void pick(const QString& folder);
    void chooseDrive(int index);
    void goUp();
    // Lists the track's parent folder with the track highlighted, then picks it as a click does.
    void pickFoundTrack(const QString& folder);
    void layOutParts();
    int twipsToPixels(int twips) const;

    Dialogs& messageBoxes;
    DriveSource driveSource;
    // Shared with the threads that ask a drive whether it answers.
    std::shared_ptr<FileSystem> folders;
    QStringList knownDrives;
    QString currentFolder;
    FolderEntryDelegate* entryDelegate = nullptr;
    // The folder the list shows, so that folders made, removed or renamed there show at once.
    FolderWatch* folderWatch = nullptr;
};

} // namespace trackloom
