// SPDX-License-Identifier: GPL-3.0-or-later
// What the folder list shows: the chain down to the current folder, then its sub-folders, and
// how Refresh follows changes on the disk.
#include "folder_box_fixture.h"

#include "path_text.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <optional>
#include <string>
#include <vector>

namespace {

// "/" and every folder from it down to `folder`.
QStringList chainTo(const QString& folder) {
    // For "/a/b" this yields "/", "/a", "/a/b"; for "/" the split is empty and only "/" remains.
    QStringList chain{"/"};
    QString walked;
    for (const QString& part : folder.split('/', Qt::SkipEmptyParts)) {
        walked += "/" + part;
        chain.append(walked);
    }
    return chain;
}

// Hidden folders and a link to a folder are listed; files, a link to a file and a broken link are
// not. The order ignores case, so "Alpha" precedes "alpha2" and "Zeta" comes last.
TEST_F(FolderBoxTest, ListsTheChainThenEverySubFolderSortedWithoutRegardToCase) {
    makeFolder("beta");
    makeFolder("Alpha");
    makeFolder(".hidden");
    makeFolder("Zeta");
    makeFolder("alpha2");
    makeFile("aaa.txt");
    makeFile("Beta.inf");
    ASSERT_TRUE(QFile::link(tree + "/beta", tree + "/linked"));
    ASSERT_TRUE(QFile::link(tree + "/aaa.txt", tree + "/link-to-file"));
    ASSERT_TRUE(QFile::link(tree + "/nowhere", tree + "/broken-link"));

    // SetUp already listed the tree before these folders existed, so it is listed again.
    box->setPath(tree);

    const QStringList expectedChildren{tree + "/.hidden", tree + "/Alpha",  tree + "/alpha2",
                                       tree + "/beta",    tree + "/linked", tree + "/Zeta"};
    EXPECT_EQ(subFolderEntries(), expectedChildren);
    EXPECT_EQ(entries(), chainTo(tree) + expectedChildren);
    EXPECT_EQ(highlighted(), tree);
}

// The real disk, except that one folder lists the given entries in the given order.
class ScriptedListing : public trackloom::PosixFileSystem {
  public:
    std::string folder;
    std::vector<trackloom::FolderEntry> entries;

    // Only the byte path equal to folder gets the scripted entries; every other path is read from
    // the real disk, so the chain above still lists.
    trackloom::FolderListing listFolder(const std::string& path) override {
        return path == folder ? entries : PosixFileSystem::listFolder(path);
    }
};

// Assigning box destroys the fixture's box and uses one built on the scripted listing. Names equal
// without case are grouped as a, ab, b; within a group code order puts capitals first, as "A"
// (0x41) precedes "a" (0x61). The File and Other entries must not appear.
TEST_F(FolderBoxTest, FoldersWhoseNamesDifferOnlyInCaseAreListedInCodeOrder) {
    auto listing = std::make_unique<ScriptedListing>();
    listing->folder = trackloom::pathToBytes(tree);
    // Listed the wrong way round, so that an order kept from the listing shows.
    for (const char* name : {"b", "B", "ab", "Ab", "AB", "a", "A"}) {
        listing->entries.push_back({name, trackloom::EntryKind::Folder, false});
    }
    listing->entries.push_back({"a.txt", trackloom::EntryKind::File, false});
    listing->entries.push_back({"a-link-to-nowhere", trackloom::EntryKind::Other, false});
    box = std::make_unique<trackloom::folderBox>(
        dialogs, nullptr, [this] { return driveRoots; }, std::move(listing));

    box->setPath(tree);

    EXPECT_EQ(subFolderEntries(), (QStringList{tree + "/A", tree + "/a", tree + "/AB", tree + "/Ab",
                                               tree + "/ab", tree + "/B", tree + "/b"}));
}

// The same order must hold for folders read from the real disk.
TEST_F(FolderBoxTest, FoldersOnTheDiskWhoseNamesDifferOnlyInCaseAreListedInCodeOrder) {
    for (const char* name : {"b", "a", "B", "A"}) {
        makeFolder(name);
    }

    box->setPath(tree);

    EXPECT_EQ(subFolderEntries(),
              (QStringList{tree + "/A", tree + "/a", tree + "/B", tree + "/b"}));
}

// b has no sub-folders, so the list is exactly the chain.
TEST_F(FolderBoxTest, ChainRunsFromTheRootDownToTheCurrentFolder) {
    const QString inner = makeFolder("a/b");

    box->setPath(inner);

    EXPECT_EQ(entries(), chainTo(inner));
    EXPECT_EQ(highlighted(), inner);
}

// Every entry after "/" must have a single leading slash and no other. For a temp path "/tmp/x",
// section(0, 1) gives "/tmp", a folder that must be listed under "/".
TEST_F(FolderBoxTest, RootListsItsFoldersWithSingleSlashes) {
    box->setPath("/");

    const QStringList all = entries();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.first(), "/");
    EXPECT_EQ(highlighted(), "/");
    EXPECT_TRUE(all.contains(QDir::cleanPath(QDir::tempPath()).section('/', 0, 1)));
    for (const QString& entry : all.mid(1)) {
        EXPECT_TRUE(entry.startsWith('/') && !entry.mid(1).contains('/')) << entry.toStdString();
    }
}

struct PathFormCase {
    const char* name;
    const char* written;
    const char* shown;
};

class PathForms : public FolderBoxTest, public ::testing::WithParamInterface<PathFormCase> {};

// The first write makes the tree current, so the relative form "a/b" resolves below it.
TEST_P(PathForms, AreShownAsCleanFullPaths) {
    makeFolder("a/b");
    box->setPath(tree);

    box->setPath(QString(GetParam().written).replace("{tree}", tree));

    EXPECT_EQ(box->Path(), QString(GetParam().shown).replace("{tree}", tree));
    EXPECT_EQ(highlighted(), box->Path());
}

INSTANTIATE_TEST_SUITE_P(Forms, PathForms,
                         ::testing::Values(PathFormCase{"Relative", "a/b", "{tree}/a/b"},
                                           PathFormCase{"TrailingSlash", "{tree}/a/", "{tree}/a"},
                                           PathFormCase{"DoubleSlash", "{tree}//a//b",
                                                        "{tree}/a/b"},
                                           PathFormCase{"DotDot", "{tree}/a/b/..", "{tree}/a"},
                                           PathFormCase{"Root", "/", "/"}),
                         [](const ::testing::TestParamInfo<PathFormCase>& param) {
                             return std::string(param.param.name);
                         });

// The rename happens behind the box's back; only Refresh reads the disk again, and it raises no
// pick.
TEST_F(FolderBoxTest, RefreshShowsARenamedFolderUnderItsNewName) {
    const QString old = makeFolder("Old Track");
    makeFolder("other");
    box->setPath(tree);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);
    ASSERT_TRUE(QDir().rename(old, tree + "/New Track"));

    box->Refresh();

    EXPECT_EQ(subFolderEntries(), (QStringList{tree + "/New Track", tree + "/other"}));
    EXPECT_EQ(box->Path(), tree);
    EXPECT_EQ(picks.count(), 0);
}

// The clicked entry stays highlighted across a Refresh; once its folder is renamed away the
// highlight falls back to the current folder.
TEST_F(FolderBoxTest, RefreshKeepsTheUsersHighlightWhileItsFolderIsListed) {
    const QString kept = makeFolder("kept");
    const QString renamed = makeFolder("renamed");
    box->setPath(tree);
    clickEntry(kept);

    box->Refresh();
    EXPECT_EQ(highlighted(), kept);

    clickEntry(renamed);
    ASSERT_TRUE(QDir().rename(renamed, tree + "/renamed2"));
    box->Refresh();
    EXPECT_EQ(highlighted(), tree);
}

// Both the current folder and its parent are renamed away; Refresh falls back to the tree without
// a folderError, and a later write to the new name moves normally.
TEST_F(FolderBoxTest, RefreshOnAFolderRenamedAwayFallsBackAndTheNextPathWriteMoves) {
    const QString old = makeFolder("track/inner");
    box->setPath(old);
    ASSERT_TRUE(QDir().rename(tree + "/track", tree + "/renamed"));
    QSignalSpy folderErrors(box.get(), &trackloom::folderBox::folderError);

    box->Refresh();
    EXPECT_EQ(box->Path(), tree);
    EXPECT_EQ(subFolderEntries(), QStringList{tree + "/renamed"});

    box->setPath(tree + "/renamed/inner");
    EXPECT_EQ(box->Path(), tree + "/renamed/inner");
    EXPECT_EQ(highlighted(), tree + "/renamed/inner");
    EXPECT_EQ(folderErrors.count(), 0);
}

// The process folder is restored right after construction so later tests are unaffected; the fresh
// box must have been given no pick, no error handling, and its start folder as the current item.
TEST_F(FolderBoxTest, StartsEmptyOnTheProcessCurrentFolder) {
    const QString start = makeFolder("start");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(start));
    const trackloom::folderBox fresh(dialogs, nullptr, [this] { return driveRoots; });
    ASSERT_TRUE(QDir::setCurrent(previous));

    EXPECT_EQ(fresh.Path(), start);
    EXPECT_EQ(fresh.Drive(), "/");
    EXPECT_TRUE(fresh.selectedItem.isEmpty());
    EXPECT_FALSE(fresh.handleError);
    EXPECT_EQ(fresh.objDir->currentItem()->text(), start);
}

// At 96 dots an inch a pixel is 15 twips.
TEST_F(FolderBoxTest, PartsAreLaidOutInTwipsAndFollowTheControlsSize) {
    const trackloom::folderBox fresh(dialogs, nullptr, [this] { return driveRoots; });
    ASSERT_EQ(fresh.logicalDpiY(), 96);
    EXPECT_EQ(fresh.size(), QSize(2655 / 15, 3825 / 15));
    EXPECT_EQ(fresh.objDrive->geometry(), QRect(0, 0, 2655 / 15, 315 / 15));
    EXPECT_EQ(fresh.objDir->geometry(), QRect(0, 360 / 15, 2655 / 15, 3465 / 15));

    box->resize(2775 / 15, 5655 / 15);
    EXPECT_EQ(box->objDrive->geometry(), QRect(0, 0, 2775 / 15, 315 / 15));
    EXPECT_EQ(box->objDir->geometry(), QRect(0, 360 / 15, 2775 / 15, (5655 - 360) / 15));

    box->resize(100, 10);
    EXPECT_EQ(box->objDir->geometry(), QRect(0, 360 / 15, 100, 0));
}

} // namespace
