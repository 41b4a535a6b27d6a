// SPDX-License-Identifier: GPL-3.0-or-later
#include "access_lists.h"
#include "child_process.h"
#include "posix_file_system.h"
#include "private_tmpfs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trackloom {
namespace {

using testing::accessListOf;
using testing::ChildOutcome;
using testing::fillFileSystem;
using testing::makeFolder;
using testing::readBytes;
using testing::runInChild;
using testing::runOnPrivateRamfs;
using testing::runOnPrivateTmpfs;
using testing::setAccessList;
using testing::TempFolder;
using testing::writeBytes;

// The names in a folder, sorted, so a temporary file left behind shows.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        names.push_back(item.path().filename().string());
    }
    // The iterator's order is unspecified, so the names are sorted before being compared with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

struct stat statOf(const std::string& path) {
    // On failure the zeroed stat is returned after a non-fatal failure is recorded, so the
    // caller's checks on its fields fail visibly too.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        ADD_FAILURE() << "cannot stat " << path;
    }
    return info;
}

class PosixFileSystemTest : public ::testing::Test {
  protected:
    TempFolder temp;
    PosixFileSystem fs;
};

TEST_F(PosixFileSystemTest, ListsKindsAndHiddenNamesFollowingLinks) {
    writeBytes(temp / "file", "x");
    writeBytes(temp / ".hidden", "x");
    makeFolder(temp / "folder");
    std::filesystem::create_directory_symlink(temp / "folder", temp / "link");
    // Four entries: a file, a hidden file, a folder and a symlink to that folder. Once sorted by
    // name, "." comes before letters, so ".hidden" is first and "link" is last.
    const auto entries = fs.listFolder(temp.path());
    ASSERT_TRUE(entries);
    auto sorted = *entries;
    std::sort(sorted.begin(), sorted.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0].name, ".hidden");
    EXPECT_TRUE(sorted[0].hidden);
    EXPECT_EQ(sorted[1].kind, EntryKind::File);
    EXPECT_EQ(sorted[2].kind, EntryKind::Folder);
    // The symlink is listed as a folder, because the entry kind follows the link.
    EXPECT_EQ(sorted[3].kind, EntryKind::Folder);
    // A folder that does not exist gives an empty result, not an empty list.
    EXPECT_FALSE(fs.listFolder(temp / "missing"));
}

TEST_F(PosixFileSystemTest, ReplaceKeepsPermissionsAndFollowsALink) {
    const std::string path = temp / "a.inf";
    writeBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    std::filesystem::create_symlink(path, temp / "link.inf");
    // The save goes through the symlink. The target gets the new bytes and keeps its 0640 mode,
    // and the link stays a link.
    ASSERT_TRUE(fs.replaceFile(temp / "link.inf", "new").ok);
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(temp / "link.inf"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(PosixFileSystemTest, RenameNeverReplaces) {
    writeBytes(temp / "a", "a");
    writeBytes(temp / "b", "b");
    const FsStatus status = fs.renameNoReplace(temp / "a", temp / "b");
    EXPECT_FALSE(status.ok);
    // "File exists" is the system text for EEXIST; the refused rename leaves both files as they
    // were.
    EXPECT_EQ(status.reason, "File exists");
    EXPECT_EQ(readBytes(temp / "a"), "a");
    EXPECT_EQ(readBytes(temp / "b"), "b");
    makeFolder(temp / "empty");
    // Even an empty folder is not replaced by a file.
    EXPECT_FALSE(fs.renameNoReplace(temp / "a", temp / "empty").ok);
    ASSERT_TRUE(fs.renameNoReplace(temp / "a", temp / "c").ok);
    EXPECT_EQ(readBytes(temp / "c"), "a");
}

TEST_F(PosixFileSystemTest, ReplaceRefusesAFileThatNoOneMayWriteEvenForRoot) {
    const std::string path = temp / "a.inf";
    writeBytes(path, "old");
    ::chmod(path.c_str(), 0444);

    // The file's mode, 0444, gives write to no one. The refusal is checked by the save itself, so
    // it holds even when the tests run as root.
    const FsStatus status = fs.replaceFile(path, "new");

    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.reason, "The file is read-only");
    EXPECT_EQ(readBytes(path), "old");
    // Only a.inf remains, so no temporary file was left beside it.
    EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"a.inf"});
}

TEST_F(PosixFileSystemTest, ReplaceKeepsOwnerGroupAndSetIdBits) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another owner";
    }
    const std::string path = temp / "a.inf";
    writeBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
    // 02640 includes the set-group-id bit, which the replaced file must keep along with owner and
    // group.
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);

    ASSERT_TRUE(fs.replaceFile(path, "new").ok);

    const struct stat info = statOf(path);
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 5678u);
    EXPECT_EQ(info.st_mode & 07777, 02640u);
}

TEST_F(PosixFileSystemTest, NewFileTakesThePermissionsTheUserMaskLeaves) {
    // A new file gets 0666 less the mask: 0666 & ~027 = 0640, and 0666 & ~002 = 0664.
    for (const auto& [mask, mode] : {std::pair<mode_t, mode_t>{027, 0640}, {002, 0664}}) {
        const std::string path = temp / ("new" + std::to_string(mask) + ".inf");
        const mode_t previousMask = ::umask(mask);
        // The previous mask is put back before any assertion, so a failure cannot leave the
        // process mask changed for later tests.
        const FsStatus status = fs.replaceFile(path, "new");
        ::umask(previousMask);

        ASSERT_TRUE(status.ok);
        EXPECT_EQ(statOf(path).st_mode & 07777, mode) << "umask " << mask;
    }
}

// The temporary file beside a name as long as the file system allows must still fit.
TEST_F(PosixFileSystemTest, ReplacesAFileWhoseNameIsAsLongAsTheFileSystemAllows) {
    // The name is made of 'n' repeated to the limit for this folder's file system.
    const std::string path = temp / std::string(fs.maxNameLength(temp.path()), 'n');
    writeBytes(path, "old");
    const FsStatus status = fs.replaceFile(path, "new");
    EXPECT_TRUE(status.ok) << status.reason;
    EXPECT_EQ(readBytes(path), "new");
}

// A user other than root, in a forked child, over a folder that user owns.
class ReplaceAsAnotherUser : public PosixFileSystemTest {
  protected:
    // Raw numeric ids; setgroups, setresgid and setresuid take numbers, so no user database
    // entries are needed.
    static constexpr uid_t user = 1234;
    static constexpr gid_t ownGroup = 4321;
    static constexpr gid_t fileGroup = 5678;

    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "only root can act as another user";
        }
        ::chmod(temp.path().c_str(), 0755);
        makeFolder(folder);
        // The user owns the folder and so may create and rename files in it. The file itself stays
        // root's until a test gives it away.
        ASSERT_EQ(::chown(folder.c_str(), user, ownGroup), 0);
        writeBytes(file, "old");
    }

    // Saves the file as the user, a member of the given groups besides its own.
    ChildOutcome saveAsUser(const std::vector<gid_t>& groups) {
        return runInChild([&] {
            // Groups are set before the user id, because once root is given up the process can no
            // longer change its groups.
            if (::setgroups(groups.size(), groups.data()) != 0 ||
                ::setresgid(ownGroup, ownGroup, ownGroup) != 0 ||
                ::setresuid(user, user, user) != 0) {
                return std::string("cannot become the user");
            }
            // The reported result is "saved" or the reason the save gave.
            const FsStatus status = PosixFileSystem().replaceFile(file, "new");
            return status.ok ? std::string("saved") : status.reason;
        });
    }

    std::string folder = temp / "home";
    std::string file = folder + "/a.inf";
};

TEST_F(ReplaceAsAnotherUser, OwnerKeepsTheGroupWhenAMemberOfIt) {
    ASSERT_EQ(::chown(file.c_str(), user, fileGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);

    // The user is a member of fileGroup, so the file keeps that group and its 0664 mode.
    EXPECT_EQ(saveAsUser({fileGroup}).output, "saved");

    const struct stat info = statOf(file);
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(info.st_uid, user);
    EXPECT_EQ(info.st_gid, fileGroup);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
}

TEST_F(ReplaceAsAnotherUser, OwnerOutsideTheGroupStillSavesUnderItsOwnGroup) {
    ASSERT_EQ(::chown(file.c_str(), user, fileGroup), 0);

    // With no supplementary groups the user is not in fileGroup, and the file ends up under the
    // user's own group, 4321.
    EXPECT_EQ(saveAsUser({}).output, "saved");

    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(statOf(file).st_gid, ownGroup);
}

// The user may write the folder but not the file: the file is not the user's to replace.
TEST_F(ReplaceAsAnotherUser, FileTheUserMayNotWriteIsKept) {
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);

    // The file is root's with mode 0644, so the save fails with the EACCES text, and owner,
    // content and folder listing are unchanged.
    EXPECT_EQ(saveAsUser({}).output, std::strerror(EACCES));

    EXPECT_EQ(readBytes(file), "old");
    EXPECT_EQ(statOf(file).st_uid, 0u);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"a.inf"});
}

// A drive that keeps no access control lists has none to keep: the save goes on, with the
// file's permissions.
TEST_F(PosixFileSystemTest, ReplaceOnADriveWithoutAccessControlListsSaves) {
    // The lambda runs against a private ramfs; the drive path it gets ends with a slash.
    const auto seen = runOnPrivateRamfs([](const std::string& drive) {
        const std::string file = drive + "a.inf";
        writeBytes(file, "old");
        ::chmod(file.c_str(), 0640);
        const FsStatus status = PosixFileSystem().replaceFile(file, "new");
        return (status.ok ? std::string("saved") : status.reason) + " " + readBytes(file) + " " +
               std::to_string(statOf(file).st_mode & 07777) + " " + accessListOf(file);
    });
    // An empty result means the mount was refused, so the test is skipped rather than failed.
    if (!seen) {
        GTEST_SKIP() << "mounting a ramfs in a private mount namespace was refused";
    }
    // 416 is 0640 in decimal (6·64 + 4·8). accessListOf reports the ENOTSUP text because ramfs
    // keeps no lists.
    EXPECT_EQ(*seen, "saved new 416 cannot read: " + std::string(std::strerror(ENOTSUP)));
}

// A file of someone else's that the user may write through its access control list or its
// group: after the user's save the file is the user's, and its owner must still be able to write
// it, as before.
class SaveOfAnotherOwnersFile : public ReplaceAsAnotherUser {
  protected:
    // The original owner, distinct from the saving user 1234.
    static constexpr uid_t owner = 2345;

    // Whether the file's owner may open it for writing.
    bool ownerMayWrite() {
        return runInChild([&] {
                   // All supplementary groups are dropped, so the owner can write only through the
                   // owner entry or a named entry.
                   if (::setgroups(0, nullptr) != 0 || ::setresgid(owner, owner, owner) != 0 ||
                       ::setresuid(owner, owner, owner) != 0) {
                       return std::string("cannot become the owner");
                   }
                   const int fd = ::open(file.c_str(), O_WRONLY);
                   return std::string(fd >= 0 ? "may write" : std::strerror(errno));
               }).output == "may write";
    }
};

TEST_F(SaveOfAnotherOwnersFile, TheOwnerIsNamedInTheListBesideTheUsersItNamed) {
    ASSERT_EQ(::chown(file.c_str(), owner, fileGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    if (const auto refused =
            setAccessList(file, "user::rw-,user:1234:rw-,group::r--,mask::rw-,other::---")) {
        GTEST_SKIP() << *refused;
    }

    // The user saves through the named entry alone, with no group membership.
    EXPECT_EQ(saveAsUser({}).output, "saved");

    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(statOf(file).st_uid, user);
    // The saved file is now owned by 1234, so the former owner 2345 is added as a named rw- entry
    // next to the one for 1234.
    EXPECT_EQ(accessListOf(file),
              "user::rw-,user:1234:rw-,user:2345:rw-,group::r--,mask::rw-,other::---");
    EXPECT_TRUE(ownerMayWrite());
}

TEST_F(SaveOfAnotherOwnersFile, TheOwnerOfAFileWithoutAListIsNamedInANewOne) {
    ASSERT_EQ(::chown(file.c_str(), owner, fileGroup), 0);
    // Mode 0664 lets fileGroup write, and the user saves as a member of it.
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);

    EXPECT_EQ(saveAsUser({fileGroup}).output, "saved");

    // Only after the save is it known whether the drive keeps lists, so the skip comes here.
    if (accessListOf(file).starts_with("cannot read")) {
        GTEST_SKIP() << "the drive keeps no access control lists: " << accessListOf(file);
    }
    EXPECT_EQ(statOf(file).st_gid, fileGroup);
    // The new list names 2345 with rw-. The group, mask and other entries follow the 0664 mode.
    EXPECT_EQ(accessListOf(file), "user::rw-,user:2345:rw-,group::rw-,mask::rw-,other::r--");
    EXPECT_TRUE(ownerMayWrite());
}

// The kernel's signal would end the program; the save must fail instead and clean up after
// itself, and leave the caller's handling of the signal as it found it.
TEST_F(PosixFileSystemTest, FileSizeLimitFailsTheReplaceInsteadOfEndingTheProgram) {
    const std::string path = temp / "a.inf";
    writeBytes(path, "previous");
    const ChildOutcome outcome = runInChild([&] {
        // Soft and hard limits are both 4096 bytes, so the 65536-byte write passes the limit,
        // which would raise SIGXFSZ.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const FsStatus status = fs.replaceFile(path, std::string(65536, 'n'));
        // The child's handling of SIGXFSZ is read after the save, to check it is back to the
        // default.
        struct sigaction after {};
        ::sigaction(SIGXFSZ, nullptr, &after);
        return status.reason + (after.sa_handler == SIG_DFL ? "" : ", signal left ignored");
    });
    // If the signal ended the child, it did not exit normally, and the status holds the signal.
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.status;
    // Instead, the save reports the EFBIG text and leaves the old bytes and no temporary file.
    EXPECT_EQ(outcome.output, std::strerror(EFBIG));
    EXPECT_EQ(readBytes(path), "previous");
    EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"a.inf"});
}

// A file system that does not know RENAME_NOREPLACE answers EINVAL.
class FileSystemWithoutNoReplace : public PosixFileSystem {
  protected:
    // Failing every exclusive rename with EINVAL makes renameNoReplace use its other way of
    // refusing to replace.
    int renameExclusively(const char*, const char*) override {
        errno = EINVAL;
        return -1;
    }
};

// The target's name is reserved first, so nothing that is there can be replaced; a rename that
// fails leaves no reservation behind.
TEST_F(PosixFileSystemTest, WithoutTheNoReplaceFlagTargetsAreReservedFirst) {
    FileSystemWithoutNoReplace old;
    writeBytes(temp / "a", "a");
    writeBytes(temp / "b", "b");
    makeFolder(temp / "folder");
    writeBytes(temp / "folder/inside", "inside");
    makeFolder(temp / "empty");

    // Both a file and an empty folder count as an existing target and give EEXIST, whether the
    // source is a file or a folder.
    EXPECT_EQ(old.renameNoReplace(temp / "a", temp / "b").reason, std::strerror(EEXIST));
    EXPECT_EQ(old.renameNoReplace(temp / "folder", temp / "empty").reason, std::strerror(EEXIST));
    EXPECT_EQ(old.renameNoReplace(temp / "a", temp / "empty").reason, std::strerror(EEXIST));
    // Moving a folder into itself is refused with EINVAL.
    EXPECT_EQ(old.renameNoReplace(temp / "folder", temp / "folder/sub").reason,
              std::strerror(EINVAL));
    EXPECT_TRUE(old.renameNoReplace(temp / "a", temp / "c").ok);
    EXPECT_TRUE(old.renameNoReplace(temp / "folder", temp / "moved").ok);

    // Only the renamed entries and the untouched targets remain, so no reservation was left behind
    // by any rename, failed or successful.
    EXPECT_EQ(namesIn(temp.path()), (std::vector<std::string>{"b", "c", "empty", "moved"}));
    EXPECT_EQ(namesIn(temp / "moved"), std::vector<std::string>{"inside"});
    EXPECT_EQ(readBytes(temp / "b"), "b");
    EXPECT_EQ(readBytes(temp / "c"), "a");
    EXPECT_EQ(readBytes(temp / "moved/inside"), "inside");
}

// A save killed mid-way leaves its temporary file; the next save of the track removes it, and
// nothing else: not a file another save is writing now, nor anything that only looks alike.
TEST_F(PosixFileSystemTest, SaveRemovesTemporaryFilesThatKilledSavesLeft) {
    // Of the names starting ".tl", only ".tl-Ab12yZ" is removed. The others are kept: a locked
    // file, a folder, a symlink, a name with a shorter tail, and one with "~" instead of "-".
    writeBytes(temp / "a.inf", "previous");
    writeBytes(temp / ".tl-Ab12yZ", "left by a killed save");
    writeBytes(temp / ".tl-Busy01", "being written");
    makeFolder(temp / ".tl-folder");
    std::filesystem::create_symlink("a.inf", temp / ".tl-linked");
    writeBytes(temp / ".tl-short", "not ours");
    writeBytes(temp / ".tl~Case01", "a change of letter case under way");
    // flock works whatever mode the file was opened in. The exclusive lock marks the file as one
    // that another save is writing now, and it is held across the replace.
    const int writing = ::open((temp / ".tl-Busy01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);

    EXPECT_TRUE(fs.replaceFile(temp / "a.inf", "new").ok);
    ::close(writing);

    EXPECT_EQ(namesIn(temp.path()),
              (std::vector<std::string>{".tl-Busy01", ".tl-folder", ".tl-linked", ".tl-short",
                                        ".tl~Case01", "a.inf"}));
    EXPECT_EQ(readBytes(temp / "a.inf"), "new");
}

TEST_F(PosixFileSystemTest, ReadingAFolderFails) {
    // The bytes start non-empty, to show that a failed read leaves the caller's buffer untouched.
    FileBytes bytes("kept");
    FileIdentity identity;
    EXPECT_FALSE(fs.readFile(temp.path(), bytes, identity).ok);
    EXPECT_EQ(bytes.view(), "kept");
}

// The regression that matters: a failed write must be reported, not turned into an empty file.
TEST(ReplaceFileOnFullDisk, ReportsFailureAndLeavesTheOldFileAndNoTemporaryFile) {
    // A 256 KiB tmpfs is filled completely, so writing 64 KiB must fail.
    const auto seen = runOnPrivateTmpfs(256 * 1024, [](const std::string& disk) {
        writeBytes(disk + "track.inf", "previous bytes");
        fillFileSystem(disk + "filler");
        PosixFileSystem fs;

        const FsStatus status = fs.replaceFile(disk + "track.inf", std::string(65536, 'n'));

        // Status, folder names and content are gathered as one text, because the work runs in
        // another mount namespace.
        std::string seenThere = "ok " + std::to_string(status.ok) + "\nreason " + status.reason;
        for (const auto& name : namesIn(disk)) {
            seenThere += "\nname " + name;
        }
        return seenThere + "\ncontent " + readBytes(disk + "track.inf");
    });
    if (!seen) {
        GTEST_SKIP() << "mounting a tmpfs in a private mount namespace was refused";
    }
    // The listing holds no temporary file, and the track keeps its previous bytes.
    EXPECT_EQ(*seen, "ok 0\nreason No space left on device\nname filler\nname track.inf\n"
                     "content previous bytes");
}

// A rename of a track folder that the system would refuse is found out before anything is
// written.
TEST_F(PosixFileSystemTest, AFolderMayBeRenamedWhenNothingStandsInTheWay) {
    makeFolder(temp / "Track");
    EXPECT_EQ(fs.folderRenameHindrance(temp / "Track"), std::nullopt);
    // A missing folder is reported with the ENOENT text inside the sentence.
    EXPECT_EQ(fs.folderRenameHindrance(temp / "gone"),
              "The folder " + temp / "gone" + " cannot be renamed: " + std::strerror(ENOENT) + ".");
}

TEST_F(PosixFileSystemTest, TheRootOfAMountedDriveCannotBeRenamed) {
    // "/" is always the root of a mount.
    EXPECT_EQ(fs.folderRenameHindrance("/"),
              "The folder / cannot be renamed: it is the root of a mounted drive.");
    const auto seen = runOnPrivateTmpfs(1 << 20, [](const std::string& disk) {
        PosixFileSystem inChild;
        // The disk path ends with a slash. Dropping it gives the mount point itself, which is the
        // mount root.
        const std::string drive = disk.substr(0, disk.size() - 1);
        makeFolder(disk + "Track");
        std::string found = inChild.folderRenameHindrance(drive).value_or("ok") + "\n" +
                            inChild.folderRenameHindrance(disk + "Track").value_or("ok");
        // A bind mount stays on the drive's device: of another folder, and of a folder on itself.
        makeFolder(disk + "Elsewhere");
        makeFolder(disk + "Bound");
        makeFolder(disk + "Self");
        // Both bind mount targets count as mount roots, even the one bound onto itself.
        for (const auto& [source, target] : {std::pair{disk + "Elsewhere", disk + "Bound"},
                                             std::pair{disk + "Self", disk + "Self"}}) {
            if (::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
                return found + "\nbind mount refused";
            }
            found += "\n" + inChild.folderRenameHindrance(target).value_or("ok");
        }
        // A drive mounted read-only takes no rename either.
        if (::mount(nullptr, drive.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            return found + "\nremount refused";
        }
        found += "\n" + inChild.folderRenameHindrance(disk + "Track").value_or("ok");
        // The random temporary path is replaced with DRIVE, so the expected text is fixed. The
        // loop ends because "DRIVE" never contains the path.
        for (auto at = found.find(drive); at != std::string::npos; at = found.find(drive)) {
            found.replace(at, drive.size(), "DRIVE");
        }
        return found;
    });
    if (!seen) {
        GTEST_SKIP() << "mounting a tmpfs in a private mount namespace was refused";
    }
    EXPECT_EQ(*seen, "The folder DRIVE cannot be renamed: it is the root of a mounted drive.\n"
                     "ok\n"
                     "The folder DRIVE/Bound cannot be renamed: it is the root of a mounted "
                     "drive.\n"
                     "The folder DRIVE/Self cannot be renamed: it is the root of a mounted drive.\n"
                     "The folder DRIVE/Track cannot be renamed: its parent folder cannot be "
                     "written (" +
                         std::string(std::strerror(EROFS)) + ").");
}

// Sets an inode flag for as long as it lives, as chattr does.
class InodeFlag {
  public:
    InodeFlag(std::string path, int flag) : path_(std::move(path)), flag_(flag) {
        // set_ records whether the flag was set, so the destructor clears only a flag this object
        // set.
        set_ = change(true);
    }
    // Copying is disabled so that two objects cannot both clear the same flag.
    InodeFlag(const InodeFlag&) = delete;
    InodeFlag& operator=(const InodeFlag&) = delete;
    ~InodeFlag() {
        if (set_) {
            change(false);
        }
    }
    bool ok() const { return set_; }

  private:
    bool change(bool on) const {
        // A read-only open is enough for the flag ioctls and works on folders.
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // Read, change, write: the file's other flags are kept.
            flags = on ? flags | flag_ : flags & ~flag_;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        // The descriptor is closed whether or not the ioctls succeeded.
        if (fd >= 0) {
            ::close(fd);
        }
        return done;
    }

    std::string path_;
    int flag_;
    bool set_ = false;
};

struct FlagCase {
    const char* name;
    bool onParent;
    int flag;
    const char* reason;
};

// This lets gtest print a failing case by its name, not its raw bytes.
void PrintTo(const FlagCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class RenameFlagTest : public PosixFileSystemTest,
                       public ::testing::WithParamInterface<FlagCase> {};

// Root may not rename past these flags either, and the system's own reason does not name them.
TEST_P(RenameFlagTest, AFlagThatRefusesTheRenameIsNamed) {
    const std::string parent = temp / "parent";
    const std::string track = parent + "/Track";
    makeFolder(parent);
    makeFolder(track);
    // The flag goes on the parent or on Track itself. Setting these flags needs a privilege and
    // file system support, so a refusal skips the test.
    const InodeFlag flag(GetParam().onParent ? parent : track, GetParam().flag);
    if (!flag.ok()) {
        GTEST_SKIP() << "the file system refused the flag (chattr +i or +a)";
    }
    EXPECT_EQ(fs.folderRenameHindrance(track), "The folder " + track + " cannot be renamed: " +
                                                   GetParam().reason + " (chattr +i or +a).");
}

// The last argument names each instance after its case, such as ImmutableParent.
INSTANTIATE_TEST_SUITE_P(
    Flags, RenameFlagTest,
    ::testing::Values(FlagCase{"ImmutableParent", true, FS_IMMUTABLE_FL,
                               "its parent folder is marked immutable or append-only"},
                      FlagCase{"AppendOnlyParent", true, FS_APPEND_FL,
                               "its parent folder is marked immutable or append-only"},
                      FlagCase{"ImmutableFolder", false, FS_IMMUTABLE_FL,
                               "it is marked immutable or append-only"},
                      FlagCase{"AppendOnlyFolder", false, FS_APPEND_FL,
                               "it is marked immutable or append-only"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace trackloom
