#include "posix_file_system.h"
#include "private_tmpfs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace trackloom {
namespace {

using testing::fillFileSystem;
using testing::makeFolder;
using testing::readBytes;
using testing::runOnPrivateTmpfs;
using testing::TempFolder;
using testing::writeBytes;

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
    EXPECT_EQ(sorted[3].kind, EntryKind::Folder);
    EXPECT_FALSE(fs.listFolder(temp / "missing"));
}

TEST_F(PosixFileSystemTest, ReplaceKeepsPermissionsAndFollowsALink) {
    const std::string path = temp / "a.inf";
    writeBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    std::filesystem::create_symlink(path, temp / "link.inf");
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
    EXPECT_EQ(status.reason, "File exists");
    EXPECT_EQ(readBytes(temp / "a"), "a");
    EXPECT_EQ(readBytes(temp / "b"), "b");
    makeFolder(temp / "empty");
    EXPECT_FALSE(fs.renameNoReplace(temp / "a", temp / "empty").ok);
    ASSERT_TRUE(fs.renameNoReplace(temp / "a", temp / "c").ok);
    EXPECT_EQ(readBytes(temp / "c"), "a");
}

TEST_F(PosixFileSystemTest, ReadingAFolderFails) {
    std::string bytes = "kept";
    EXPECT_FALSE(fs.readFile(temp.path(), bytes).ok);
    EXPECT_EQ(bytes, "kept");
}

// The names in a folder, sorted, so a temporary file left behind shows.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The regression that matters: a failed write must be reported, not turned into an empty file.
TEST(ReplaceFileOnFullDisk, ReportsFailureAndLeavesTheOldFileAndNoTemporaryFile) {
    const auto seen = runOnPrivateTmpfs(256 * 1024, [](const std::string& disk) {
        writeBytes(disk + "track.inf", "previous bytes");
        fillFileSystem(disk + "filler");
        PosixFileSystem fs;

        const FsStatus status = fs.replaceFile(disk + "track.inf", std::string(65536, 'n'));

        std::string seenThere = "ok " + std::to_string(status.ok) + "\nreason " + status.reason;
        for (const auto& name : namesIn(disk)) {
            seenThere += "\nname " + name;
        }
        return seenThere + "\ncontent " + readBytes(disk + "track.inf");
    });
    if (!seen) {
        GTEST_SKIP() << "mounting a tmpfs in a private mount namespace was refused";
    }
    EXPECT_EQ(*seen, "ok 0\nreason No space left on device\nname filler\nname track.inf\n"
                     "content previous bytes");
}

} // namespace
} // namespace trackloom
