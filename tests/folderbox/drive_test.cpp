// The drive chooser: writes to Drive from code, drives that are not ready, and drives chosen by
// the user.
#include "drives.h"
#include "folder_box_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString notReadyMessage(const QString& drive) {
    return drive.toUpper() + "\\ is not accessible.\r\rThe device is not ready.";
}

QStringList chooserDrives(const QComboBox& chooser) {
    QStringList names;
    for (int row = 0; row < chooser.count(); ++row) {
        names.append(chooser.itemText(row));
    }
    return names;
}

struct DriveOfCase {
    const char* name;
    QString path;
    QString drive;
};

class DriveOf : public ::testing::TestWithParam<DriveOfCase> {};

TEST_P(DriveOf, IsTheLongestRootHoldingThePath) {
    const QStringList drives{"/", "/mnt", "/mnt/usb"};
    EXPECT_EQ(trackloom::driveOf(GetParam().path, drives), GetParam().drive);
}

INSTANTIATE_TEST_SUITE_P(Paths, DriveOf,
                         ::testing::Values(DriveOfCase{"Root", "/", "/"},
                                           DriveOfCase{"OnRoot", "/home/x", "/"},
                                           DriveOfCase{"MountPointItself", "/mnt/usb", "/mnt/usb"},
                                           DriveOfCase{"Inside", "/mnt/usb/tracks", "/mnt/usb"},
                                           DriveOfCase{"SharedPrefixOnly", "/mnt/usbkey", "/mnt"},
                                           DriveOfCase{"OuterMount", "/mnt/other", "/mnt"}),
                         [](const ::testing::TestParamInfo<DriveOfCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(MountedDrives, StartWithTheRootAndNameEachVolumeOnceByItsRoot) {
    const QStringList drives = trackloom::mountedDrives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), "/");
    EXPECT_EQ(drives.count("/"), 1);
    for (const QString& drive : drives) {
        EXPECT_TRUE(QDir::isAbsolutePath(drive)) << drive.toStdString();
        EXPECT_EQ(drives.count(drive), 1) << drive.toStdString();
    }
}

TEST_F(FolderBoxTest, ChooserListsTheDrivesAndShowsTheDriveOfTheFolder) {
    EXPECT_EQ(chooserDrives(*box->objDrive), driveRoots);
    EXPECT_EQ(box->Drive(), "/");
}

TEST_F(FolderBoxTest, WritingDriveChangesTheChooserOnly) {
    box->setDrive(otherDrive);
    EXPECT_EQ(box->Drive(), otherDrive);
    box->setDrive("/");
    box->setDrive(otherDrive + "/maps");
    EXPECT_EQ(box->Drive(), otherDrive);
    EXPECT_EQ(box->Path(), tree);
    EXPECT_EQ(highlighted(), tree);
}

TEST_F(FolderBoxTest, WritingPathOnAnotherDriveMovesTheListAndTheChooser) {
    box->selectedItem = "kept";
    box->setPath(otherDrive + "/maps");
    EXPECT_EQ(box->Path(), otherDrive + "/maps");
    EXPECT_EQ(box->Drive(), otherDrive);
    EXPECT_EQ(box->selectedItem, "kept");
}

TEST_F(FolderBoxTest, DriveNotReadySetsTheChooserBackSilentlyWithoutHandleError) {
    box->setPath(otherDrive + "/maps");
    QSignalSpy driveErrors(box.get(), &trackloom::folderBox::driveError);

    box->setDrive(notReadyDrive + "/tracks");

    EXPECT_EQ(driveErrors.count(), 1);
    EXPECT_EQ(box->Drive(), otherDrive);
    EXPECT_EQ(box->Path(), otherDrive + "/maps");
    EXPECT_TRUE(dialogs.shownTexts.empty());
}

TEST_F(FolderBoxTest, DriveNotReadyAsksRetryOrCancelWithHandleError) {
    box->handleError = true;
    box->setPath(otherDrive + "/maps");
    dialogs.answers = {true, false};
    QSignalSpy driveErrors(box.get(), &trackloom::folderBox::driveError);

    box->setDrive(notReadyDrive + "/tracks");

    EXPECT_EQ(driveErrors.count(), 2);
    ASSERT_EQ(dialogs.shownTexts.size(), 2U);
    EXPECT_EQ(dialogs.shownTexts[0], notReadyMessage(notReadyDrive));
    EXPECT_EQ(dialogs.shownTexts[1], notReadyMessage(notReadyDrive));
    EXPECT_EQ(dialogs.shownParents[0], box.get());
    EXPECT_EQ(box->Drive(), otherDrive);
}

TEST_F(FolderBoxTest, RetryOnADriveThatBecameReadyMakesItCurrent) {
    box->handleError = true;
    dialogs.answers = {true};
    dialogs.whileShown = [this] { ASSERT_TRUE(QDir().mkpath(notReadyDrive)); };
    QSignalSpy driveErrors(box.get(), &trackloom::folderBox::driveError);

    box->setDrive(notReadyDrive);

    EXPECT_EQ(driveErrors.count(), 1);
    EXPECT_EQ(dialogs.shownTexts.size(), 1U);
    EXPECT_EQ(box->Drive(), notReadyDrive);
    EXPECT_EQ(box->Path(), tree);
}

TEST_F(FolderBoxTest, ChoosingADriveMovesToItsRootAndPicksIt) {
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);
    QString seenInHandler;
    QObject::connect(box.get(), &trackloom::folderBox::pathChange,
                     [&] { seenInHandler = box->selectedItem; });

    box->objDrive->setFocus();
    QTest::keyClick(box->objDrive, Qt::Key_Down);

    EXPECT_EQ(picks.count(), 1);
    EXPECT_EQ(seenInHandler, otherDrive);
    EXPECT_EQ(box->Path(), otherDrive);
    EXPECT_EQ(box->Drive(), otherDrive);
    EXPECT_EQ(highlighted(), otherDrive);
}

TEST_F(FolderBoxTest, ChoosingADriveThatIsNotReadyRunsTheFolderErrorThenPicks) {
    box->handleError = true;
    box->setPath(otherDrive + "/maps");
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);
    QSignalSpy folderErrors(box.get(), &trackloom::folderBox::folderError);

    box->objDrive->setFocus();
    QTest::keyClick(box->objDrive, Qt::Key_Down);

    EXPECT_EQ(folderErrors.count(), 1);
    EXPECT_EQ(dialogs.shownTexts,
              std::vector<QString>{"Cannot find the folder '" + notReadyDrive + "'"});
    EXPECT_EQ(box->Path(), otherDrive + "/maps");
    // The chooser keeps the drive the user chose; the list stays where it was.
    EXPECT_EQ(box->Drive(), notReadyDrive);
    EXPECT_EQ(picks.count(), 1);
    EXPECT_EQ(box->selectedItem, otherDrive + "/maps");
}

TEST_F(FolderBoxTest, RefreshReadsTheDrivesAgain) {
    const QString stick = scratch.path() + "/stick";
    ASSERT_TRUE(QDir().mkpath(stick));
    box->setPath(otherDrive + "/maps");
    driveRoots = {stick};

    box->Refresh();

    EXPECT_EQ(chooserDrives(*box->objDrive), (QStringList{"/", stick}));
    EXPECT_EQ(box->Drive(), "/");
    EXPECT_EQ(box->Path(), otherDrive + "/maps");
}

TEST_F(FolderBoxTest, RefreshKeepsTheDriveTheChooserShows) {
    box->setDrive(otherDrive);
    ASSERT_EQ(box->Path(), tree);

    box->Refresh();

    EXPECT_EQ(box->Drive(), otherDrive);
    EXPECT_EQ(box->Path(), tree);
}

} // namespace
