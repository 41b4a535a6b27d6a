// SPDX-License-Identifier: GPL-3.0-or-later
// Folders whose names are not UTF-8, as unpacked from old Windows archives: the browser shows
// them in Windows-1252 and every path it hands out reaches them on the disk.
#include "folder_box_fixture.h"

#include "path_text.h"

#include <QDir>
#include <QListWidget>
#include <QSignalSpy>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using trackloom::pathFromBytes;
using trackloom::pathToBytes;

// Goes through the path's bytes, since a name that is not UTF-8 has to reach stat with exactly the
// bytes it was made with.
bool isFolderOnDisk(const QString& path) {
    struct stat info {};
    return ::stat(pathToBytes(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One name in a single-byte encoding, one in UTF-8 and one starting with byte 0x80. The first two
// are expected to look alike in the list yet stay two entries.
TEST_F(FolderBoxTest, NamesThatAreNotUtf8AreShownInWindows1252AndKeepTheirBytes) {
    const QString latin = makeFolderNamed("Caf\xe9");
    const QString utf8 = makeFolderNamed("Caf\xc3\xa9");
    const QString euro = makeFolderNamed("\x80uro \xe9t\xe9");

    box->setPath(tree);

    // The list holds paths, not shown text, so two folders that look the same are still both
    // listed.
    EXPECT_EQ(subFolderEntries(), (QStringList{utf8, latin, euro}));
    EXPECT_EQ(shownEntry(latin), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(shownEntry(utf8), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(shownEntry(euro), QStringLiteral("\u20acuro \u00e9t\u00e9"));
    // The path handed out converts back to the exact bytes on disk: the tree's bytes, a slash and
    // the original single byte.
    EXPECT_EQ(pathToBytes(latin), pathToBytes(tree) + "/Caf\xe9");
}

TEST_F(FolderBoxTest, AFolderWhoseNameIsNotUtf8IsPickedEnteredAndListed) {
    const QString track = makeFolderNamed("Caf\xe9");
    const QString inner = makeFolderNamed("Caf\xe9/inner \xfc");
    box->setPath(tree);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    // One double click enters the folder, sets selectedItem to it and emits pathChange once.
    doubleClickEntry(track);

    EXPECT_EQ(picks.count(), 1);
    EXPECT_EQ(box->selectedItem, track);
    EXPECT_TRUE(isFolderOnDisk(box->selectedItem));
    EXPECT_EQ(box->Path(), track);
    EXPECT_EQ(subFolderEntries(), QStringList{inner});
    EXPECT_EQ(shownEntry(inner), QStringLiteral("inner \u00fc"));

    box->setPath(inner);
    EXPECT_EQ(box->Path(), inner);
    EXPECT_TRUE(isFolderOnDisk(box->Path()));
}

TEST_F(FolderBoxTest, StartsInsideAFolderWhoseNameIsNotUtf8) {
    const QString start = makeFolderNamed("Caf\xe9");
    const QString previous = QDir::currentPath();
    ASSERT_EQ(::chdir(pathToBytes(start).c_str()), 0);
    // Built while the process stands inside the non-UTF-8 folder; the old current folder is
    // restored at once so later tests do not start there.
    const trackloom::folderBox fresh(dialogs, nullptr, [this] { return driveRoots; });
    ASSERT_TRUE(QDir::setCurrent(previous));

    EXPECT_EQ(fresh.Path(), start);
    EXPECT_EQ(fresh.objDir->currentItem()->text(), start);
}

TEST_F(FolderBoxTest, FolderErrorShowsTheNameAsTheListDoes) {
    box->handleError = true;

    // The folder does not exist, so the error box must show its name the way the list would.
    box->setPath(pathFromBytes(pathToBytes(tree) + "/Caf\xe9"));

    ASSERT_EQ(dialogs.shownTexts.size(), 1U);
    EXPECT_EQ(dialogs.shownTexts[0],
              "Cannot find the folder '" + tree + QStringLiteral("/Caf\u00e9'"));
}

} // namespace
