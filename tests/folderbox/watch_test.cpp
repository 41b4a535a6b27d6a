// SPDX-License-Identifier: GPL-3.0-or-later
// The folder list follows the disk: folders made, removed or renamed by other programs show
// without a Refresh, and the user's highlight and scroll position stay.
#include "folder_box_fixture.h"

#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Watchers report a moment later; a change that never shows fails instead of hanging.
constexpr int patienceMilliseconds = 5000;

class FolderWatchTest : public FolderBoxTest {
  protected:
    // Enough folders that the list scrolls, one of them highlighted by a click and the list
    // scrolled away from it.
    void SetUp() override {
        FolderBoxTest::SetUp();
        for (int i = 0; i < 60; ++i) {
            makeFolder(QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0')));
        }
        box->Refresh();
        clicked = tree + "/f30";
        clickEntry(clicked);
        box->objDir->verticalScrollBar()->setValue(5);
        ASSERT_EQ(highlighted(), clicked);
    }

    bool listedWithin(const QString& path) {
        return QTest::qWaitFor([&] { return entries().contains(path); }, patienceMilliseconds);
    }
    bool goneWithin(const QString& path) {
        return QTest::qWaitFor([&] { return !entries().contains(path); }, patienceMilliseconds);
    }

    QString clicked;
};

TEST_F(FolderWatchTest, AFolderMadeOnDiskShowsAndTheHighlightAndScrollStay) {
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);
    const QString made = makeFolder("Downloaded");
    ASSERT_TRUE(listedWithin(made));
    EXPECT_EQ(subFolderEntries().first(), made);
    EXPECT_EQ(highlighted(), clicked);
    EXPECT_EQ(box->objDir->verticalScrollBar()->value(), 5);
    EXPECT_EQ(box->Path(), tree);
    EXPECT_EQ(picks.count(), 0);
}

TEST_F(FolderWatchTest, FoldersRemovedOrRenamedOnDiskGoAndShowUnderTheirNewNames) {
    ASSERT_TRUE(QDir(tree + "/f10").removeRecursively());
    ASSERT_TRUE(QDir().rename(tree + "/f20", tree + "/g20"));
    ASSERT_TRUE(goneWithin(tree + "/f10"));
    ASSERT_TRUE(listedWithin(tree + "/g20"));
    EXPECT_FALSE(entries().contains(tree + "/f20"));
    EXPECT_EQ(highlighted(), clicked);
}

// A file is no entry of the list; the list is not built again, so nothing moves.
TEST_F(FolderWatchTest, FilesComingAndGoingLeaveTheListAsItIs) {
    const QStringList before = entries();
    const QListWidgetItem* item = box->objDir->item(0);
    makeFile("readme.txt");
    QTest::qWait(600);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(box->objDir->item(0), item);
}

TEST_F(FolderWatchTest, TheShownFolderRemovedOnDiskLeavesTheListOnTheFolderAboveIt) {
    box->setPath(tree + "/f40");
    ASSERT_TRUE(QDir(tree + "/f40").removeRecursively());
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->Path() == tree; }, patienceMilliseconds));
    EXPECT_FALSE(entries().contains(tree + "/f40"));
    // The folder above is watched now in its place.
    ASSERT_TRUE(listedWithin(makeFolder("Later")));
}

// The list keeps following after a move into another folder, and only the folder shown.
TEST_F(FolderWatchTest, AfterAMoveTheNewFolderIsTheOneFollowed) {
    const QString inner = tree + "/f05";
    box->setPath(inner);
    ASSERT_TRUE(listedWithin(makeFolder("f05/Inner")));
    box->setPath(tree);
    ASSERT_TRUE(listedWithin(makeFolder("Outer")));
}

} // namespace
