// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_box.h"

#include "accessible_roles.h"
#include "dialogs.h"
#include "drive_probe.h"
#include "folder_entry_delegate.h"
#include "folder_list.h"
#include "folder_paths.h"
#include "folder_tool_tips.h"
#include "folder_watch.h"
#include "path_text.h"
#include "track_find_box.h"
#include "twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>

namespace trackloom {

namespace {

// Sizes are kept in twips and turned into pixels by the widget's vertical logical DPI.
constexpr int defaultWidthTwips = 2655;
constexpr int defaultHeightTwips = 3825;
constexpr int chooserHeightTwips = 315;
constexpr int listTopTwips = 360;

QString driveMessage(const QString& drive) {
    // The path is shown upper-cased and followed by a backslash.
    return shownPath(drive).toUpper() +
           QStringLiteral("\\ is not accessible.\r\rThe device is not ready.");
}

QString folderMessage(const QString& text) {
    return QStringLiteral("Cannot find the folder '") + shownPath(text) + QLatin1Char('\'');
}

} // namespace

// Parts are made and connected before the first listing, so the delegate, the watch and the
// signals are all in place when moveListToNearestFolder fills the list.
folderBox::folderBox(Dialogs& dialogs, QWidget* parent, DriveSource listDrives,
                     std::unique_ptr<FileSystem> fileSystem)
    : QWidget(parent), messageBoxes(dialogs), driveSource(std::move(listDrives)),
      folders(std::move(fileSystem)) {
    installAccessibleRoles();
    objDrive = new QComboBox(this);
    auto* list = new FolderList(this);
    entryDelegate = new FolderEntryDelegate(list);
    list->setItemDelegate(entryDelegate);
    objDir = list;
    objDrive->setObjectName(QStringLiteral("objDrive"));
    objDir->setObjectName(QStringLiteral("objDir"));
    objDrive->setAccessibleName(QStringLiteral("Drive"));
    objDir->setAccessibleName(QStringLiteral("Folders"));

    // Only the heights are set here; layOutParts gives both parts the widget's width.
    objDrive->setGeometry(0, 0, 0, twipsToPixels(chooserHeightTwips));
    objDir->move(0, twipsToPixels(listTopTwips));

    folderWatch = new FolderWatch(this);
    connect(folderWatch, &FolderWatch::changed, this, &folderBox::refreshList);
    connect(list, &FolderList::highlightedByUser, this, &folderBox::pick);
    connect(list, &FolderList::openRequested, this, &folderBox::setPath);
    // `activated` comes only from the user, never from the chooser being set by code.
    connect(objDrive, &QComboBox::activated, this, &folderBox::chooseDrive);
    connect(list, &FolderList::upRequested, this, &folderBox::goUp);
    new FolderToolTips(*folders, *objDir);

    // The find box makes its own file systems from this factory rather than sharing `folders`.
    findBox = new TrackFindBox([] { return std::make_unique<PosixFileSystem>(); }, this);
    connect(findBox, &TrackFindBox::trackChosen, this, &folderBox::pickFoundTrack);
    connect(findBox, &TrackFindBox::closed, objDir, [this] { objDir->setFocus(); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, &folderBox::openFind);
    // A screen reader says which drive is chosen by the entry selected in the chooser's list,
    // which Qt otherwise selects only once the list has been dropped down.
    connect(objDrive, &QComboBox::currentIndexChanged, this, [this](int index) {
        objDrive->view()->setCurrentIndex(objDrive->model()->index(index, 0));
    });

    // The list is set up before the drives are read, because readDrives picks the chooser's drive
    // from currentFolder when nothing is shown yet.
    moveListToNearestFolder(absoluteFolderPath(processCurrentFolder(), QStringLiteral("/")));
    readDrives();
    resize(twipsToPixels(defaultWidthTwips), twipsToPixels(defaultHeightTwips));
    // A hidden widget gets its resize event only when shown; the parts fit from the start.
    layOutParts();
}

QString folderBox::Drive() const {
    return objDrive->currentText();
}

void folderBox::setDrive(const QString& drive) {
    for (;;) {
        // The text is resolved against the current folder and then reduced to the known drive
        // holding it. For example, "/mnt/usb/tracks" with "/mnt/usb" known asks "/mnt/usb".
        const QString asked = driveOf(absoluteFolderPath(drive, currentFolder), knownDrives);
        if (listsInTime(folders, asked)) {
            showDrive(asked);
            return;
        }
        emit driveError();
        // On failure the chooser goes back to the drive of the folder still listed. The loop asks
        // again only while handleError is set and the user chooses to retry.
        showDrive(driveOf(currentFolder, knownDrives));
        if (!handleError || !messageBoxes.retryCancel(this, driveMessage(asked))) {
            return;
        }
    }
}

QString folderBox::Path() const {
    return currentFolder;
}

void folderBox::setPath(const QString& path) {
    for (;;) {
        const QString folder = absoluteFolderPath(path, currentFolder);
        // Only a folder that could be listed reaches setDrive, which syncs the chooser to it and
        // may probe that drive once more.
        if (moveList(folder)) {
            setDrive(folder);
            return;
        }
        emit folderError();
        if (!handleError || !messageBoxes.retryCancel(this, folderMessage(path))) {
            return;
        }
    }
}

void folderBox::Refresh() {
    refreshList();
    readDrives();
}

void folderBox::refreshList() {
    const QString shown = currentFolder;
    const std::optional<QStringList> entries = entriesOf(shown);
    // An unchanged listing leaves the list, highlight and scroll alone. A folder that can no
    // longer be listed falls through and is replaced by the nearest listable one.
    if (entries && *entries == listedEntries()) {
        return;
    }
    const QListWidgetItem* highlighted = objDir->currentItem();
    const QString highlightedFolder = highlighted != nullptr ? highlighted->text() : QString();
    const int scrolled = objDir->verticalScrollBar()->value();
    // This may land on a folder above `shown`, so the scroll position is restored only when the
    // same folder is still listed.
    moveListToNearestFolder(shown);
    // The entry the user had highlighted stays highlighted while it is still listed.
    const QList<QListWidgetItem*> same = objDir->findItems(highlightedFolder, Qt::MatchExactly);
    if (!same.isEmpty()) {
        objDir->setCurrentItem(same.first());
    }
    if (currentFolder == shown) {
        objDir->verticalScrollBar()->setValue(scrolled);
    }
}

void folderBox::openFind() {
    findBox->open(currentFolder, objDir->geometry());
}

void folderBox::goUp() {
    // At the root there is nothing above, and the call does nothing.
    if (currentFolder != QLatin1String("/")) {
        setPath(parentFolder(currentFolder));
    }
}

void folderBox::pickFoundTrack(const QString& folder) {
    setPath(parentFolder(folder));
    const QList<QListWidgetItem*> shown = objDir->findItems(folder, Qt::MatchExactly);
    if (!shown.isEmpty()) {
        // Signals are blocked so that highlighting the found track does not emit a pick of its
        // own; pick below emits pathChange once.
        const QSignalBlocker quiet(objDir);
        objDir->setCurrentItem(shown.first());
    }
    pick(folder);
}

void folderBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutParts();
}

void folderBox::layOutParts() {
    objDir->resize(width(), objDir->height());
    objDrive->resize(width(), objDrive->height());
    // The list fills the height below its top offset, never going negative, however small the
    // widget gets.
    objDir->resize(width(), std::max(0, height() - twipsToPixels(listTopTwips)));
}

std::optional<QStringList> folderBox::entriesOf(const QString& folder) const {
    const std::optional<QStringList> names = subFolderNames(*folders, folder);
    if (!names) {
        return std::nullopt;
    }
    // The folder chain comes first and the subfolders after it, as full paths. moveList takes the
    // chain's last entry as the folder's own row.
    QStringList entries = folderChain(folder);
    entries.reserve(entries.size() + names->size());
    for (const QString& name : *names) {
        entries.append(childPath(folder, name));
    }
    return entries;
}

QStringList folderBox::listedEntries() const {
    QStringList entries;
    entries.reserve(objDir->count());
    for (int row = 0; row < objDir->count(); ++row) {
        entries.append(objDir->item(row)->text());
    }
    return entries;
}

bool folderBox::moveList(const QString& folder) {
    const std::optional<QStringList> listed = entriesOf(folder);
    if (!listed) {
        return false;
    }
    const QStringList& entries = *listed;
    const auto ownEntry = static_cast<int>(folderChain(folder).size() - 1);
    // State changes only once the listing has succeeded, so a failed move leaves the old list and
    // currentFolder intact.
    currentFolder = folder;
    entryDelegate->setCurrentFolder(folder);
    objDir->clear();
    objDir->addItems(entries);
    // A screen reader speaks the name the list shows, not the full path the entry keeps. The rows
    // were only just added, so nobody needs to hear of each name on its own.
    const QSignalBlocker quiet(objDir->model());
    for (int row = 0; row < objDir->count(); ++row) {
        objDir->item(row)->setData(Qt::AccessibleTextRole, entryCaption(entries[row]));
    }
    objDir->setCurrentRow(ownEntry);
    objDir->scrollToItem(objDir->currentItem());
    // Only the shown folder is watched; a change there runs refreshList.
    folderWatch->watch({folder});
    return true;
}

void folderBox::moveListToNearestFolder(const QString& folder) {
    // A folder that went away (renamed, deleted, unmounted) leaves the list on the nearest
    // folder above it that can still be listed.
    QString candidate = folder;
    // The climb stops at "/". If even the root cannot be listed, the previous list and folder
    // stay.
    while (!moveList(candidate) && candidate != QLatin1String("/")) {
        candidate = parentFolder(candidate);
    }
}

void folderBox::readDrives() {
    const QString shown = objDrive->currentText();
    // "/" is put first, and removeDuplicates keeps that first occurrence, so "/" stays at index 0
    // even when the source also gives it.
    knownDrives = driveSource();
    knownDrives.prepend(QStringLiteral("/"));
    knownDrives.removeDuplicates();
    objDrive->clear();
    objDrive->addItems(knownDrives);
    // The drive shown before is kept while it is still known. Otherwise the chooser shows the
    // drive holding the current folder.
    showDrive(knownDrives.contains(shown) ? shown : driveOf(currentFolder, knownDrives));
}

void folderBox::showDrive(const QString& drive) {
    // A drive not in knownDrives gives index -1, which leaves the chooser with no current entry.
    objDrive->setCurrentIndex(static_cast<int>(knownDrives.indexOf(drive)));
}

void folderBox::pick(const QString& folder) {
    selectedItem = folder;
    emit pathChange();
}

void folderBox::chooseDrive(int index) {
    // After setPath, the highlighted row is the listed folder's own row. pathChange is emitted
    // even when setPath failed, and the selection then keeps the highlight of the folder still
    // listed.
    setPath(objDrive->itemText(index));
    const QListWidgetItem* highlighted = objDir->currentItem();
    if (highlighted != nullptr) {
        selectedItem = highlighted->text();
    }
    emit pathChange();
}

int folderBox::twipsToPixels(int twips) const {
    return trackloom::twipsToPixels(twips, logicalDpiY());
}

} // namespace trackloom
