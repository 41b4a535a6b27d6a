#pragma once

#include "drives.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QListWidget;

namespace trackloom {

class Dialogs;
class FolderEntryDelegate;

// A drive chooser over a folder list in which the user walks the machine's folders and picks
// one. A pick stores the folder's full path in selectedItem and raises pathChange; writes from
// code never raise it.
class folderBox : public QWidget {
    Q_OBJECT

  public:
    // `listDrives` lists the machine's drives; tests hand in their own.
    explicit folderBox(Dialogs& dialogs, QWidget* parent = nullptr,
                       DriveSource listDrives = mountedDrives);

    QString selectedItem;
    bool handleError = false;

    QString Drive() const;
    void setDrive(const QString& drive);
    QString Path() const;
    void setPath(const QString& path);
    void Refresh();

    QComboBox* objDrive = nullptr;
    QListWidget* objDir = nullptr;

  signals:
    void pathChange();
    void driveError();
    void folderError();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool moveList(const QString& folder);
    void moveListToNearestFolder(const QString& folder);
    void readDrives();
    void showDrive(const QString& drive);
    void pick(const QString& folder);
    void chooseDrive(int index);
    void layOutParts();
    int twipsToPixels(int twips) const;

    Dialogs& messageBoxes;
    DriveSource driveSource;
    QStringList knownDrives;
    QString currentFolder;
    FolderEntryDelegate* entryDelegate = nullptr;
};

} // namespace trackloom
