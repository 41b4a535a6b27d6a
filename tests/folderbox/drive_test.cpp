// SPDX-License-Identifier: GPL-3.0-or-later
// The drive chooser: writes to Drive from code, drives that are not ready, and drives chosen by
// the user.
#include "drives.h"
#include "folder_box_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>
#include <condition_variable>
#include <mutex>

namespace {

// The text of the Retry/Cancel box for a drive that is not ready: the drive in upper case, a
// backslash, then two carriage returns.
QString notReadyMessage(const QString& drive) {
    return drive.toUpper() + "\\ is not accessible.\r\rThe device is not ready.";
}

// The chooser's rows in order.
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

// The three roots nest inside each other, so the right drive is the longest root that holds the
// path.
TEST_P(DriveOf, IsTheLongestRootHoldingThePath) {
    const QStringList drives{"/", "/mnt", "/mnt/usb"};
    EXPECT_EQ(trackloom::driveOf(GetParam().path, drives), GetParam().drive);
}

// SharedPrefixOnly shows the match is by whole folder, not by text: "/mnt/usbkey" starts with
// "/mnt/usb" yet belongs to "/mnt".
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

// Runs against the real machine, so it only checks the shape: the root first, every entry
// absolute, none twice.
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

// Read from the table alone: a mount that no longer answers (the share below) cannot hold the
// window up.
TEST(MountedDrives, AreTheRealFileSystemsOfTheMountTable) {
    // Lines in Linux's mountinfo layout: the fourth field is the root inside the file system, the
    // fifth the mount point, and the type follows " - ". The expected list drops proc, sysfs,
    // devtmpfs, tmpfs and cgroup2 and the mount whose root is /etc/hosts rather than /. It turns
    // \040 into a space, keeps /mnt/usb once though it is listed twice, and comes back in path
    // order with "/" first.
    const QByteArray table = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                             "23 22 0:21 / /proc rw - proc proc rw\n"
                             "24 22 0:22 / /sys rw - sysfs sysfs rw\n"
                             "25 22 0:5 / /dev rw - devtmpfs udev rw\n"
                             "30 22 7:0 / /mnt/usb rw,nosuid - fuseblk /dev/loop0 rw\n"
                             "31 22 0:40 / /media/Track\\040Packs rw shared:7 - vfat /dev/sdb1 rw\n"
                             "32 22 8:1 /etc/hosts /etc/hosts rw - ext4 /dev/sda1 rw\n"
                             "33 22 8:33 / /run/media/mira/STICK rw - exfat /dev/sdc1 rw\n"
                             "34 22 0:45 / /run/user/1000 rw - tmpfs tmpfs rw\n"
                             "35 22 0:50 / /net/share rw - nfs4 server:/tracks rw\n"
                             "36 22 0:51 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
                             "37 22 7:0 / /mnt/usb rw - fuseblk /dev/loop0 rw\n";
    EXPECT_EQ(trackloom::drivesInMountTable(table),
              (QStringList{"/", "/media/Track Packs", "/mnt/usb", "/net/share",
                           "/run/media/mira/STICK"}));
}

// A file system whose listing of one folder waits until the test lets it go, as a network share
// that went away does.
class HangingFileSystem : public trackloom::PosixFileSystem {
  public:
    // Any listing of this folder, or of a path that starts with it, waits.
    explicit HangingFileSystem(std::string hanging) : hanging_(std::move(hanging)) {}
    // released_ stays true, so listings already waiting wake and later ones no longer wait at all.
    void letGo() {
        const std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }
    // The predicate rechecks released_, so a wake-up without letGo waits again and a letGo that
    // ran before the wait does not block.
    trackloom::FolderListing listFolder(const std::string& folder) override {
        if (folder.starts_with(hanging_)) {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return released_; });
        }
        return PosixFileSystem::listFolder(folder);
    }

  private:
    std::string hanging_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
};

// The box lists through the hanging file system, so a listing of the share run on the window's
// thread would block this test.
TEST_F(FolderBoxTest, ADriveThatDoesNotAnswerShowsAsNotReadyWithoutHoldingTheWindow) {
    const QString share = makeFolder("share");
    driveRoots = {"/", share};
    auto hanging = std::make_unique<HangingFileSystem>(share.toStdString());
    HangingFileSystem* drive = hanging.get();
    box = std::make_unique<trackloom::folderBox>(
        dialogs, nullptr, [this] { return driveRoots; }, std::move(hanging));
    box->setPath(tree);
    QSignalSpy driveErrors(box.get(), &trackloom::folderBox::driveError);

    // setDrive returns while the share's listing is still held.
    box->setDrive(share);

    EXPECT_EQ(driveErrors.count(), 1);
    // After the drive error the chooser shows the root again and the list keeps its folder.
    EXPECT_EQ(box->Drive(), "/");
    EXPECT_EQ(box->Path(), tree);
    // Frees the held listing so nothing stays blocked after the test.
    drive->letGo();
}

TEST_F(FolderBoxTest, ChooserListsTheDrivesAndShowsTheDriveOfTheFolder) {
    // The fixture's driveRoots fill the chooser in order, and the tree lies on "/".
    EXPECT_EQ(chooserDrives(*box->objDrive), driveRoots);
    EXPECT_EQ(box->Drive(), "/");
}

TEST_F(FolderBoxTest, WritingDriveChangesTheChooserOnly) {
    box->setDrive(otherDrive);
    EXPECT_EQ(box->Drive(), otherDrive);
    box->setDrive("/");
    // A path inside a drive selects that drive in the chooser.
    box->setDrive(otherDrive + "/maps");
    EXPECT_EQ(box->Drive(), otherDrive);
    // Writing Drive moves neither the list nor its highlight.
    EXPECT_EQ(box->Path(), tree);
    EXPECT_EQ(highlighted(), tree);
}

TEST_F(FolderBoxTest, WritingPathOnAnotherDriveMovesTheListAndTheChooser) {
    // A value set here must survive the Path write, so writing Path from code is not a pick.
    box->selectedItem = "kept";
    box->setPath(otherDrive + "/maps");
    EXPECT_EQ(box->Path(), otherDrive + "/maps");
    EXPECT_EQ(box->Drive(), otherDrive);
    EXPECT_EQ(box->selectedItem, "kept");
}

// Without handleError the failure is only signalled: no box appears and the chooser returns to the
// drive of the current path.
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
    // Retry first, then Cancel: the box shows twice, driveError fires once for each try, and each
    // box has the browser as its parent.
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
    // The drive's folder is made while the box is open, so the retry finds it ready.
    dialogs.whileShown = [this] { ASSERT_TRUE(QDir().mkpath(notReadyDrive)); };
    QSignalSpy driveErrors(box.get(), &trackloom::folderBox::driveError);

    box->setDrive(notReadyDrive);

    EXPECT_EQ(driveErrors.count(), 1);
    EXPECT_EQ(dialogs.shownTexts.size(), 1U);
    EXPECT_EQ(box->Drive(), notReadyDrive);
    // Only the drive changes; the list keeps its folder.
    EXPECT_EQ(box->Path(), tree);
}

TEST_F(FolderBoxTest, ChoosingADriveMovesToItsRootAndPicksIt) {
    QSignalSpy picks(box.get(), &trackloom::folderBox::pathChange);
    QString seenInHandler;
    // The handler reads selectedItem while pathChange is being emitted, so this checks that
    // selectedItem is set before the signal goes out.
    QObject::connect(box.get(), &trackloom::folderBox::pathChange,
                     [&] { seenInHandler = box->selectedItem; });

    box->objDrive->setFocus();
    // Down on the focused chooser picks the next drive as a user would, unlike a write to Drive.
    QTest::keyClick(box->objDrive, Qt::Key_Down);

    EXPECT_EQ(picks.count(), 1);
    EXPECT_EQ(seenInHandler, otherDrive);
    EXPECT_EQ(box->Path(), otherDrive);
    EXPECT_EQ(box->Drive(), otherDrive);
    EXPECT_EQ(highlighted(), otherDrive);
}

// A drive chosen by hand that is not ready goes through the folder error, not the drive error.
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
    // pathChange still fires once, with the old folder as the pick.
    EXPECT_EQ(box->selectedItem, otherDrive + "/maps");
}

TEST_F(FolderBoxTest, RefreshReadsTheDrivesAgain) {
    const QString stick = scratch.path() + "/stick";
    ASSERT_TRUE(QDir().mkpath(stick));
    box->setPath(otherDrive + "/maps");
    // The new list lacks "/", yet the refreshed chooser starts with it.
    driveRoots = {stick};

    box->Refresh();

    EXPECT_EQ(chooserDrives(*box->objDrive), (QStringList{"/", stick}));
    // otherDrive is no longer listed, so the chooser falls back to "/", the drive that holds the
    // current path.
    EXPECT_EQ(box->Drive(), "/");
    EXPECT_EQ(box->Path(), otherDrive + "/maps");
}

TEST_F(FolderBoxTest, RefreshKeepsTheDriveTheChooserShows) {
    box->setDrive(otherDrive);
    ASSERT_EQ(box->Path(), tree);

    // The drive written earlier survives Refresh although the list is on another drive.
    box->Refresh();

    EXPECT_EQ(box->Drive(), otherDrive);
    EXPECT_EQ(box->Path(), tree);
}

} // namespace
