// SPDX-License-Identifier: GPL-3.0-or-later
// What another program may do to a track between a read and a save, and what the look before
// replacing makes of it.
#include "disk_change.h"
#include "posix_file_system.h"
#include "temp_folder.h"
#include "track_read.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace trackloom {
namespace {

using testing::TempFolder;

struct ChangeCase {
    const char* name;
    // Whether the folder holds a description file when it is read.
    bool withFile;
    std::function<void(const std::string& folder)> writer;
    DiskChange expected;
};

void PrintTo(const ChangeCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

void touch(const std::string& path) {
    const timespec times[2] = {{1, 0}, {1, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

const std::string original = "A 1\r\n";

// The old folder goes only once the new one exists, so that the system cannot give the new one
// the old one's inode: a folder made again under a reused inode looks like the same folder
// whose description file was changed or deleted, which is asked about the same way.
void makeFolderAgain(const std::string& folder, bool withFile) {
    std::filesystem::rename(folder, folder + ".old");
    testing::makeFolder(folder);
    std::filesystem::remove_all(folder + ".old");
    if (withFile) {
        testing::writeBytes(folder + "/Track.inf", original);
    }
}

class DiskChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(DiskChangeTest, TellsWhatHappenedSinceTheRead) {
    const TempFolder temp;
    const std::string folder = temp / "Track";
    testing::makeFolder(folder);
    if (GetParam().withFile) {
        testing::writeBytes(folder + "/Track.inf", original);
    }
    PosixFileSystem fs;
    RawLines lines;
    EntryTable entries;
    const TrackRead read = readTrack(fs, folder, lines, entries);
    const SeenOnDisk seen = seenByRead(fs, folder, read);
    GetParam().writer(folder);
    EXPECT_EQ(changeSince(fs, folder, seen), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, DiskChangeTest,
    ::testing::Values(
        ChangeCase{"NobodyWrote", true, [](const std::string&) {}, DiskChange::Unchanged},
        ChangeCase{"ReadAgainByAnother", true,
                   [](const std::string& folder) { testing::readBytes(folder + "/Track.inf"); },
                   DiskChange::Unchanged},
        ChangeCase{"EditedInPlace", true,
                   [](const std::string& folder) {
                       testing::writeBytes(folder + "/Track.inf", original + "B 2\r\n");
                   },
                   DiskChange::Changed},
        // Only the time tells this one: same inode, same size.
        ChangeCase{"SameSizeWrittenLater", true,
                   [](const std::string& folder) { touch(folder + "/Track.inf"); },
                   DiskChange::Changed},
        // A text editor's safe save: a new file renamed over the old one, same bytes.
        ChangeCase{"ReplacedByRename", true,
                   [](const std::string& folder) {
                       testing::writeBytes(folder + "/new", original);
                       std::filesystem::rename(folder + "/new", folder + "/Track.inf");
                   },
                   DiskChange::Changed},
        ChangeCase{"RenamedToAnotherCase", true,
                   [](const std::string& folder) {
                       std::filesystem::rename(folder + "/Track.inf", folder + "/TRACK.INF");
                   },
                   DiskChange::Changed},
        ChangeCase{
            "Deleted", true,
            [](const std::string& folder) { std::filesystem::remove(folder + "/Track.inf"); },
            DiskChange::Deleted},
        ChangeCase{"FolderMadeAgain", true,
                   [](const std::string& folder) { makeFolderAgain(folder, true); },
                   DiskChange::FolderReplaced},
        ChangeCase{"FolderMadeAgainEmpty", true,
                   [](const std::string& folder) { makeFolderAgain(folder, false); },
                   DiskChange::FolderReplaced},
        ChangeCase{"FolderRenamedAway", true,
                   [](const std::string& folder) { std::filesystem::rename(folder, folder + "2"); },
                   DiskChange::FolderGone},
        ChangeCase{"FolderWithoutFileStaysSo", false,
                   [](const std::string& folder) { testing::writeBytes(folder + "/x.cam", ""); },
                   DiskChange::Unchanged},
        ChangeCase{
            "FileAppeared", false,
            [](const std::string& folder) { testing::writeBytes(folder + "/track.inf", original); },
            DiskChange::Changed}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) {
        return std::string(param.param.name);
    });

// The look after a save is what the next one compares with: the save's own file is no change.
TEST(DiskChangeAfterSave, TheFileASaveWroteIsNoChange) {
    const TempFolder temp;
    const std::string folder = temp / "Track";
    testing::makeFolder(folder);
    testing::writeBytes(folder + "/Track.inf", original);
    PosixFileSystem fs;
    ASSERT_TRUE(fs.replaceFile(folder + "/Track.inf", "B 2\r\n").ok);
    const SeenOnDisk seen = lookOnDisk(fs, folder);
    EXPECT_EQ(seen.infPath, folder + "/Track.inf");
    EXPECT_EQ(changeSince(fs, folder, seen), DiskChange::Unchanged);
    ASSERT_TRUE(fs.replaceFile(folder + "/Track.inf", "C 3\r\n").ok);
    EXPECT_EQ(changeSince(fs, folder, seen), DiskChange::Changed);
}

} // namespace
} // namespace trackloom
