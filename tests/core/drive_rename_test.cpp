// SPDX-License-Identifier: GPL-3.0-or-later
// Renames and saves on the drives players share with Windows, mounted for real through FUSE.
#include "fuse_drive.h"
#include "no_replace_rename.h"
#include "posix_file_system.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace trackloom {
namespace {

using testing::DriveRun;
using testing::FuseDriver;
using testing::makeFolder;
using testing::readBytes;
using testing::runOnFuseDrive;
using testing::writeBytes;

// Gives the sorted names of a folder's entries, with "/" after each folder and a blank after every
// name, for example "Empty/ Pier/ Taken/ ", so a listing compares as one string.
std::string listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        names.push_back(item.path().filename().string() + (item.is_directory() ? "/" : ""));
    }
    std::sort(names.begin(), names.end());
    std::string text;
    for (const auto& name : names) {
        text += name + " ";
    }
    return text;
}

// Turns a status into "ok" or its reason, so every outcome fits in the text a test compares.
std::string outcome(const FsStatus& status) {
    return status.ok ? "ok" : status.reason;
}

struct Drive {
    FuseDriver driver;
    // What renaming a folder gives: ok, or the refusal of a driver that cannot do it safely.
    std::string folderRename;
};

// The reason renameNoReplace gives on a fusefat drive for any folder rename, which the
// expectations below put wherever a folder is renamed.
const std::string fusefatRefusal =
    "This drive is mounted with fusefat, which loses the files of a folder it renames. Mount the "
    "drive with the system's own FAT driver (vfat), or rename the folder on another system.";

class OnFuseDrive : public ::testing::TestWithParam<Drive> {
  protected:
    // Runs work against the drive's root; when the run is refused, its output is kept in skipped
    // so that the test skips instead of failing.
    std::string run(const std::function<std::string(const std::string& root)>& work) {
        const DriveRun drive = runOnFuseDrive(GetParam().driver, work);
        if (drive.refused) {
            skipped = drive.output;
        }
        return drive.output;
    }
    std::string skipped;
};

TEST_P(OnFuseDrive, RenamesFoldersAndFilesWithoutReplacingAnything) {
    const std::string seen = run([](const std::string& root) {
        PosixFileSystem fs;
        makeFolder(root + "Harbour");
        writeBytes(root + "Harbour/Harbour.inf", "inf");
        writeBytes(root + "Harbour/Harbour.cam", "cam");
        writeBytes(root + "Harbour/Pier.cam", "other cam");
        makeFolder(root + "Harbour/Pier.w");
        makeFolder(root + "Taken");
        writeBytes(root + "Taken/keep", "kept");
        makeFolder(root + "Empty");
        const std::string track = root + "Harbour/";
        std::string text;
        // Pier.inf does not exist yet, so this rename is the only one expected to succeed among
        // the file renames.
        text +=
            "file " + outcome(fs.renameNoReplace(track + "Harbour.inf", track + "Pier.inf")) + "\n";
        text += "onto file " +
                outcome(fs.renameNoReplace(track + "Harbour.cam", track + "Pier.cam")) + "\n";
        // An existing folder blocks a file rename just as an existing file does.
        text += "onto folder " +
                outcome(fs.renameNoReplace(track + "Harbour.cam", track + "Pier.w")) + "\n";
        // Both the occupied and the empty target folder are refused, with "File exists" where
        // folders can be renamed and the fusefat reason where they cannot.
        text += "folder onto folder " +
                outcome(fs.renameNoReplace(root + "Harbour", root + "Taken")) + "\n";
        text += "folder onto empty folder " +
                outcome(fs.renameNoReplace(root + "Harbour", root + "Empty")) + "\n";
        text += "track: " + listing(track) + "\n";
        // The contents show that no refused rename overwrote anything: Pier.cam still holds "other
        // cam" and Taken/keep still holds "kept".
        text += readBytes(track + "Pier.inf") + " " + readBytes(track + "Pier.cam") + " " +
                readBytes(track + "Harbour.cam") + " " + readBytes(root + "Taken/keep") + "\n";
        text += "folder " + outcome(fs.renameNoReplace(root + "Harbour", root + "Pier")) + "\n";
        return text + "root: " + listing(root);
    });
    if (!skipped.empty()) {
        GTEST_SKIP() << driverName(GetParam().driver) << ": " << skipped;
    }
    // Where folder renames work, the refusals onto existing folders read "File exists"; on fusefat
    // every folder rename gives the same refusal text.
    const bool renamed = GetParam().folderRename == "ok";
    const std::string taken = renamed ? "File exists" : GetParam().folderRename;
    EXPECT_EQ(seen, "file ok\nonto file File exists\nonto folder File exists\n"
                    "folder onto folder " +
                        taken + "\nfolder onto empty folder " + taken +
                        "\ntrack: Harbour.cam Pier.cam Pier.inf Pier.w/ \n"
                        "inf other cam cam kept\nfolder " +
                        GetParam().folderRename + "\n" +
                        (renamed ? "root: Empty/ Pier/ Taken/ " : "root: Empty/ Harbour/ Taken/ "));
}

// Lake to LAKE: on a drive that ignores letter case the new name is the old entry itself.
TEST_P(OnFuseDrive, ChangesTheLetterCaseOfAFolderAndAFileAlone) {
    // Renames that only change letter case, first of the file and then of the folder, must go
    // through instead of being refused as a taken name.
    const std::string seen = run([](const std::string& root) {
        PosixFileSystem fs;
        makeFolder(root + "Lake");
        writeBytes(root + "Lake/Lake.inf", "inf");
        std::string text =
            outcome(fs.renameNoReplace(root + "Lake/Lake.inf", root + "Lake/LAKE.inf")) + "\n";
        text += outcome(fs.renameNoReplace(root + "Lake", root + "LAKE")) + "\n";
        return text + listing(root) + "\n" + listing(root + "LAKE") +
               readBytes(root + "LAKE/LAKE.inf");
    });
    if (!skipped.empty()) {
        GTEST_SKIP() << driverName(GetParam().driver) << ": " << skipped;
    }
    const bool renamed = GetParam().folderRename == "ok";
    // On fusefat the folder keeps its old name Lake, but the file inside still becomes LAKE.inf.
    EXPECT_EQ(seen, "ok\n" + GetParam().folderRename + "\n" + (renamed ? "LAKE/ " : "Lake/ ") +
                        "\nLAKE.inf inf");
}

// A rename killed between taking the new name and renaming onto it leaves its marked reservation;
// the next rename takes that over, and still refuses a file of anybody else's, even an empty one.
TEST_P(OnFuseDrive, TakesOverTheReservationAStoppedRenameLeft) {
    // Pier.cam holds only reservationMark and is taken over as a leftover reservation; Pier.fin is
    // empty but unmarked, so that rename is refused and Harbour.fin stays.
    const std::string seen = run([](const std::string& root) {
        PosixFileSystem fs;
        makeFolder(root + "Pier");
        writeBytes(root + "Pier/Harbour.cam", "cam");
        writeBytes(root + "Pier/Pier.cam", std::string(reservationMark));
        writeBytes(root + "Pier/Harbour.fin", "fin");
        writeBytes(root + "Pier/Pier.fin", "");
        std::string text =
            outcome(fs.renameNoReplace(root + "Pier/Harbour.cam", root + "Pier/Pier.cam")) + " ";
        text += outcome(fs.renameNoReplace(root + "Pier/Harbour.fin", root + "Pier/Pier.fin"));
        return text + "\n" + listing(root + "Pier") + "\n" + readBytes(root + "Pier/Pier.cam") +
               " " + readBytes(root + "Pier/Harbour.fin") + " [" +
               readBytes(root + "Pier/Pier.fin") + "]";
    });
    if (!skipped.empty()) {
        GTEST_SKIP() << driverName(GetParam().driver) << ": " << skipped;
    }
    EXPECT_EQ(seen, "ok File exists\nHarbour.fin Pier.cam Pier.fin \ncam fin []");
}

// fusefat answers fchmod and fchown with ENOSYS; its files all have the drive's one mode.
TEST_P(OnFuseDrive, SavesTheDescriptionFileAgainAndAgain) {
    // Two replacements in a row must both succeed and leave only Lake.inf in the folder, with no
    // extra file left behind, even where fchmod and fchown are unsupported.
    const std::string seen = run([](const std::string& root) {
        PosixFileSystem fs;
        makeFolder(root + "Lake");
        writeBytes(root + "Lake/Lake.inf", "first");
        std::string text = outcome(fs.replaceFile(root + "Lake/Lake.inf", "second")) + " ";
        text += outcome(fs.replaceFile(root + "Lake/Lake.inf", "third")) + " ";
        return text + readBytes(root + "Lake/Lake.inf") + "\n" + listing(root + "Lake");
    });
    if (!skipped.empty()) {
        GTEST_SKIP() << driverName(GetParam().driver) << ": " << skipped;
    }
    EXPECT_EQ(seen, "ok ok third\nLake.inf ");
}

INSTANTIATE_TEST_SUITE_P(Drivers, OnFuseDrive,
                         ::testing::Values(Drive{FuseDriver::Exfat, "ok"},
                                           Drive{FuseDriver::Ntfs, "ok"},
                                           Drive{FuseDriver::Fat, fusefatRefusal}),
                         [](const ::testing::TestParamInfo<Drive>& param) {
                             std::string name = testing::driverName(param.param.driver);
                             // The hyphens are removed because googletest accepts only letters,
                             // digits and underscores in parameter names.
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

} // namespace
} // namespace trackloom
