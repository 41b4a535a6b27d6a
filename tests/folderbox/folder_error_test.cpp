// SPDX-License-Identifier: GPL-3.0-or-later
// Writes to Path that cannot move the list: folderError, the list and chooser left as they were,
// and the Retry/Cancel box when the host asks for it.
#include "folder_box_fixture.h"

#include <QDir>
#include <QSignalSpy>

namespace {

// Built from the target as written, not cleaned: the Retry test expects the "/../" form in the
// message.
QString folderMessage(const QString& text) {
    return "Cannot find the folder '" + text + "'";
}

// The target of the write, with {tree}, {file} and {usb} standing for the scratch tree, a file
// in it and the root of the drive that is not ready.
struct UnreachableCase {
    const char* name;
    // Holds {tree}, {file} and {usb} placeholders that target() fills in.
    const char* pattern;
};

class UnreachableFolder : public FolderBoxTest,
                          public ::testing::WithParamInterface<UnreachableCase> {
  protected:
    // Moving to the other drive first gives a folder and drive unlike both the tree and "/", and
    // "kept" shows whether selectedItem is overwritten by the failed write.
    void SetUp() override {
        FolderBoxTest::SetUp();
        file = makeFile("notes.txt");
        box->setPath(otherDrive + "/maps");
        box->selectedItem = "kept";
    }

    // For "{file}/x" this gives the tree followed by "/notes.txt/x".
    QString target() const {
        return QString(GetParam().pattern)
            .replace("{tree}", tree)
            .replace("{file}", file)
            .replace("{usb}", notReadyDrive);
    }

    QString file;
};

// handleError stays at its default, so the write must fail quietly: one folderError, no pick, no
// dialog.
TEST_P(UnreachableFolder, RaisesFolderErrorAndLeavesEverythingAsItWas) {
    const QStringList before = entries();
    QSignalSpy folderErrors(box.get(), &trackloom::folderBox::folderError);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    box->setPath(target());

    EXPECT_EQ(folderErrors.count(), 1);
    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(box->Path(), otherDrive + "/maps");
    EXPECT_EQ(box->Drive(), otherDrive);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(highlighted(), otherDrive + "/maps");
    EXPECT_EQ(box->selectedItem, "kept");
    EXPECT_TRUE(dialogs.shownTexts.empty());
}

// No answers are queued, so the single dialog ends the write and the folder and drive stay as set
// in SetUp.
TEST_P(UnreachableFolder, WithHandleErrorShowsTheFolderAndCancelEndsTheWrite) {
    box->handleError = true;
    QSignalSpy folderErrors(box.get(), &trackloom::folderBox::folderError);

    box->setPath(target());

    EXPECT_EQ(folderErrors.count(), 1);
    EXPECT_EQ(dialogs.shownTexts, std::vector<QString>{folderMessage(target())});
    EXPECT_EQ(dialogs.shownParents, std::vector<QWidget*>{box.get()});
    EXPECT_EQ(box->Path(), otherDrive + "/maps");
    EXPECT_EQ(box->Drive(), otherDrive);
}

// Covers a missing folder, a file, a path below a file, and a folder on the drive that is not
// ready.
INSTANTIATE_TEST_SUITE_P(Targets, UnreachableFolder,
                         ::testing::Values(UnreachableCase{"Missing", "{tree}/gone"},
                                           UnreachableCase{"File", "{file}"},
                                           UnreachableCase{"BelowAFile", "{file}/x"},
                                           UnreachableCase{"OnADriveNotReady", "{usb}/tracks"}),
                         [](const ::testing::TestParamInfo<UnreachableCase>& param) {
                             return std::string(param.param.name);
                         });

// The one answer asks for a retry, and whileShown makes the folder while the dialog is up, so the
// retry finds it. The ".." leaves the other drive, so Drive becomes "/"; Path is the cleaned form,
// and being a write from code it raises no pick.
TEST_F(FolderBoxTest, RetryMovesTheListOnceTheFolderExists) {
    box->handleError = true;
    const QString wanted = tree + "/later";
    dialogs.answers = {true};
    dialogs.whileShown = [&] { ASSERT_TRUE(QDir().mkpath(wanted)); };
    QSignalSpy folderErrors(box.get(), &trackloom::folderBox::folderError);
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);

    box->setPath(otherDrive + "/../tree/later");

    EXPECT_EQ(folderErrors.count(), 1);
    EXPECT_EQ(dialogs.shownTexts,
              std::vector<QString>{folderMessage(otherDrive + "/../tree/later")});
    EXPECT_EQ(box->Path(), wanted);
    EXPECT_EQ(box->Drive(), "/");
    EXPECT_EQ(highlighted(), wanted);
    EXPECT_EQ(picks.count(), 0);
}

// Two retries plus the first try make three errors and three dialogs; the third dialog has no
// answer left and ends the write, leaving the tree in place.
TEST_F(FolderBoxTest, EveryFailedRetryRaisesTheErrorAndAsksAgain) {
    box->handleError = true;
    dialogs.answers = {true, true};
    QSignalSpy folderErrors(box.get(), &trackloom::folderBox::folderError);

    box->setPath(tree + "/never");

    EXPECT_EQ(folderErrors.count(), 3);
    EXPECT_EQ(dialogs.shownTexts.size(), 3U);
    EXPECT_EQ(box->Path(), tree);
}

} // namespace
