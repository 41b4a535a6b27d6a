// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Rename on the drives players keep tracks on: FUSE drives shared with Windows and the
// overlay file systems of live USB systems and containers.
#include "child_process.h"
#include "fuse_drive.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sched.h>
#include <sys/mount.h>

namespace trackloom::testing {
namespace {

namespace stdfs = std::filesystem;

constexpr int mountRefused = 77;

std::string listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : stdfs::directory_iterator(folder)) {
        names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string text;
    for (const auto& name : names) {
        text += name + " ";
    }
    return text;
}

std::string lastCall(const RecordingSaveView& view) {
    return view.calls().empty() ? std::string() : view.calls().back();
}

// Runs work in a child on an overlay file system mounted in a private mount namespace, over a
// lower layer that makeLower filled before the mount; nothing when mounting was refused.
std::optional<std::string>
runOnOverlay(const std::function<void(const std::string&)>& makeLower,
             const std::function<std::string(const std::string&)>& work) {
    const TempTree base;
    const ChildOutcome outcome = runInChild([&] {
        const std::string root = base.path();
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            ::_exit(mountRefused);
        }
        for (const char* part : {"lower", "upper", "work", "merged"}) {
            makeFolder(root + part);
        }
        makeLower(root + "lower/");
        // Without redirects, as most live systems mount it: a folder of the lower layer cannot
        // be renamed.
        const std::string options = "lowerdir=" + root + "lower,upperdir=" + root +
                                    "upper,workdir=" + root + "work,redirect_dir=off";
        if (::mount("overlay", (root + "merged").c_str(), "overlay", 0, options.c_str()) != 0) {
            ::_exit(mountRefused);
        }
        std::string seen = work(root + "merged/");
        ::umount2((root + "merged").c_str(), MNT_DETACH);
        return seen;
    });
    if (outcome.exited && outcome.status == mountRefused) {
        return std::nullopt;
    }
    return outcome.output;
}

class DriveSave : public SaveFixture {};

TEST_F(DriveSave, OverlayFolderOfTheLowerLayerIsRefusedInPlainWordsBeforeAnythingIsWritten) {
    const auto seen = runOnOverlay(
        [](const std::string& lower) {
            makeFolder(lower + "Harbour");
            writeBytes(lower + "Harbour/Harbour.inf", "previous");
        },
        [this](const std::string& drive) {
            RecordingSaveView view(drive + "Harbour");
            const SaveOutcome outcome = saveShown(state, fs, view, drive, "Pier");
            // A folder made on the overlay itself can be renamed.
            makeFolder(drive + "Quay");
            writeBytes(drive + "Quay/Quay.inf", "previous");
            RecordingSaveView upper(drive + "Quay");
            const SaveOutcome renamed = saveShown(state, fs, upper, drive, "Dock");
            std::string failure = lastCall(view);
            failure.replace(failure.find(drive), drive.size(), "DRIVE/");
            return std::to_string(outcome == SaveOutcome::Failed) + "\n" + failure + "\n" +
                   listing(drive) + "\n" + listing(drive + "Harbour") + "\n" +
                   readBytes(drive + "Harbour/Harbour.inf") + "\n" +
                   std::to_string(renamed == SaveOutcome::Saved) + " " + listing(drive + "Dock");
        });
    if (!seen) {
        GTEST_SKIP() << "mounting an overlay file system in a private mount namespace was refused";
    }
    EXPECT_EQ(*seen, "1\nfailure Nothing was saved.\rThis drive cannot rename the folder "
                     "DRIVE/Harbour: the drive is an overlay file system (as live USB "
                     "systems and containers use) and the folder lies in its read-only lower "
                     "layer. Copy the track folder to a folder with the new name instead.\n"
                     "Dock Harbour \nHarbour.inf \nprevious\n1 Dock.inf ");
}

// A link to a track folder is renamed by the drive that holds the link, which can, even where
// the folder lies on a drive that cannot rename folders. (What fusefat then does with the files
// inside is its own affair, and is left out.)
TEST_F(DriveSave, ALinkIntoAFusefatDriveIsRenamed) {
    const DriveRun drive = runOnFuseDrive(FuseDriver::Fat, [this](const std::string& root) {
        makeFolder(root + "Harbour");
        writeBytes(root + "Harbour/Harbour.inf", "previous");
        stdfs::create_directory_symlink(root + "Harbour", parent() + "Harbour");
        RecordingSaveView view(parent() + "Harbour");
        const SaveOutcome outcome = saveShown(state, fs, view, parent(), "Pier");
        const bool leadsThere = stdfs::read_symlink(parent() + "Pier") == root + "Harbour";
        return std::to_string(outcome == SaveOutcome::Saved) + " " + listing(parent()) +
               std::to_string(leadsThere);
    });
    if (drive.refused) {
        GTEST_SKIP() << driverName(FuseDriver::Fat) << ": " << drive.output;
    }
    EXPECT_EQ(drive.output, "1 Pier 1");
}

struct DriveCase {
    FuseDriver driver;
    bool renamesFolders;
};

class FuseDriveSave : public SaveFixture, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(FuseDriveSave, RenamesTheWholeTrackOrSaysWhyNotBeforeWriting) {
    const DriveRun drive = runOnFuseDrive(GetParam().driver, [this](const std::string& root) {
        makeFolder(root + "Harbour");
        for (const char* file : {"Harbour.inf", "Harbour.cam", "harbour.FIN", "Harbourz.bmp"}) {
            writeBytes(root + "Harbour/" + file, file);
        }
        RecordingSaveView view(root + "Harbour");
        const SaveOutcome outcome = saveShown(state, fs, view, root, "Pier");
        const std::string folder = outcome == SaveOutcome::Saved ? "Pier" : "Harbour";
        std::string seen = std::to_string(static_cast<int>(outcome)) + "\n" + listing(root) + "\n" +
                           listing(root + folder) + "\n" +
                           readBytes(root + folder + "/" + folder + ".inf");
        // A change of letter case alone.
        if (outcome == SaveOutcome::Saved) {
            RecordingSaveView again(root + "Pier");
            seen +=
                "\n" + std::to_string(static_cast<int>(saveShown(state, fs, again, root, "PIER")));
            seen += " " + listing(root) + listing(root + "PIER");
        }
        return seen;
    });
    if (drive.refused) {
        GTEST_SKIP() << driverName(GetParam().driver) << ": " << drive.output;
    }
    if (GetParam().renamesFolders) {
        EXPECT_EQ(drive.output, "0\nPier \nPier.cam Pier.fin Pier.inf Pierz.bmp \n" + written() +
                                    "\n0 PIER PIER.cam PIER.fin PIER.inf PIERz.bmp ");
    } else {
        EXPECT_EQ(drive.output, "2\nHarbour \nHarbour.cam Harbour.inf Harbourz.bmp harbour.FIN \n"
                                "Harbour.inf");
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, FuseDriveSave,
                         ::testing::Values(DriveCase{FuseDriver::Exfat, true},
                                           DriveCase{FuseDriver::Ntfs, true},
                                           DriveCase{FuseDriver::Fat, false}),
                         [](const ::testing::TestParamInfo<DriveCase>& param) {
                             std::string name = driverName(param.param.driver);
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

} // namespace
} // namespace trackloom::testing
