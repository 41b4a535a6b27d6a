// SPDX-License-Identifier: GPL-3.0-or-later
#include "failing_file_system.h"
#include "private_tmpfs.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>

namespace trackloom::testing {
namespace {

using Files = std::map<std::string, std::string>;
using Calls = std::vector<std::string>;

// Passed to the tmpfs as size=262144 bytes, small enough to fill quickly.
constexpr std::size_t smallTmpfs = 256 * 1024;
// Shown when runOnPrivateTmpfs returns no value, for example when the process may not unshare or
// mount.
const char* const mountRefusedNote = "mounting a tmpfs in a private mount namespace was refused";

class SaveFailure : public SaveFixture {};

// Only two calls come before the report, so a failed write stops the save before the browser is
// touched.
TEST_F(SaveFailure, WriteFailureStopsBeforeAnyRenameAndNamesTheFile) {
    const std::string folder = makeTrack("old", {{"old.cam", "cam"}});
    // A folder where the description file belongs makes the write fail.
    makeFolder(folder + "/old.inf");
    // Equal snapshots before and after prove nothing was renamed and no leftover file stayed
    // beside the others.
    const auto before = snapshotTree(parent());
    RecordingSaveView view(folder);

    EXPECT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Failed);

    EXPECT_EQ(snapshotTree(parent()), before);
    EXPECT_EQ(view.calls(),
              (Calls{"read selected", "fillFields",
                     "failure Could not save " + folder + "/old.inf\rIs a directory"}));
}

// Root could replace it, so the save itself must keep a file that no one may write.
TEST_F(SaveFailure, ReadOnlyDescriptionFileIsKeptAndNamedAndNothingIsRenamed) {
    const std::string folder = makeTrack("old", {{"old.inf", "previous"}, {"old.cam", "cam"}});
    ::chmod((folder + "/old.inf").c_str(), 0444);
    const auto before = snapshotTree(parent());
    RecordingSaveView view(folder);

    EXPECT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Failed);

    EXPECT_EQ(snapshotTree(parent()), before);
    // The message names the file under its old path, since nothing was renamed.
    EXPECT_EQ(view.calls().back(),
              "failure Could not save " + folder + "/old.inf\rThe file is read-only");
}

TEST_F(SaveFailure, FolderRenameFailureLeavesTheFileWrittenUnderTheOldName) {
    const std::string folder =
        makeTrack("old", {{"old.inf", "previous"}, {"old.cam", "cam"}, {"olda.bmp", "a"}});
    // Only a rename whose source is the folder path fails, so the folder rename fails and the file
    // renames are never reached.
    FailingFileSystem failing(folder);
    RecordingSaveView view(folder);

    EXPECT_EQ(saveShown(state, failing, view, parent(), "new"), SaveOutcome::Failed);

    // The description file holds the new bytes under its old name, and the other files keep
    // theirs.
    EXPECT_EQ(snapshotTree(parent()), (Files{{"old/", ""},
                                             {"old/old.inf", written()},
                                             {"old/old.cam", "cam"},
                                             {"old/olda.bmp", "a"}}));
    // The report begins with what was done, so "Saved" comes first, yet it is shown as a failure
    // because the report is not complete.
    EXPECT_EQ(view.calls(),
              (Calls{"read selected", "fillFields",
                     "failure Saved " + folder + "/old.inf\rCould not rename the folder " + folder +
                         " to " + parent() + "new\rInjected failure"}));
}

TEST_F(SaveFailure, FailedFileRenameIsPassedOverTheOthersGoOnAndTheReportNamesIt) {
    const std::string folder =
        makeTrack("old", {{"old.inf", "previous"}, {"old.cam", "cam"}, {"old.ca-", "dash"}});
    // The source is a path under the new folder name, which shows that the folder is renamed
    // before its files.
    FailingFileSystem failing(parent() + "new/old.cam");
    RecordingSaveView view(folder);

    // One passed-over file still leaves the outcome Saved. showReport picks "failure " only
    // because the report is incomplete.
    EXPECT_EQ(saveShown(state, failing, view, parent(), "new"), SaveOutcome::Saved);

    // old.ca- was renamed after old.cam failed, so one failure does not stop the others.
    EXPECT_EQ(snapshotTree(parent()), (Files{{"new/", ""},
                                             {"new/new.inf", written()},
                                             {"new/old.cam", "cam"},
                                             {"new/new.ca-", "dash"}}));
    EXPECT_EQ(view.calls().back(), "failure Saved " + parent() +
                                       "new/new.inf\rRenamed folder old to new\rRenamed files "
                                       "under new\rCould not rename old.cam to new.cam: Injected "
                                       "failure");
}

// The child's mount point differs from run to run; the report shows it as "DISK/".
std::string withoutMountPoint(std::string text, const std::string& disk) {
    // The search resumes at the start of the replacement, so it relies on "DISK/" not containing
    // disk itself.
    for (auto at = text.find(disk); at != std::string::npos; at = text.find(disk, at)) {
        text.replace(at, disk.size(), "DISK/");
    }
    return text;
}

TEST_F(SaveFailure, FullFileSystemKeepsThePreviousFileAndRenamesNothing) {
    // The lambda runs in the forked child. Its use of state and fs acts on the child's copies, and
    // the push_back below never reaches the parent.
    const auto seen = runOnPrivateTmpfs(smallTmpfs, [this](const std::string& disk) {
        makeFolder(disk + "old");
        writeBytes(disk + "old/old.inf", "previous");
        writeBytes(disk + "old/old.cam", "cam");
        // The filler exists before the snapshot, so it is part of before and does not count as a
        // change.
        fillFileSystem(disk + "filler");
        const auto before = snapshotTree(disk);
        // Much more than any page a full tmpfs might still hold.
        state.infEntries.push_back({"LONG", std::string(16384, 'v'), ""});
        RecordingSaveView view(disk + "old");

        const SaveOutcome outcome = saveShown(state, fs, view, disk, "new");

        // Findings come back as text, because expectations checked in the forked process would not
        // reach the parent's test result. The bool prints as 1 or 0.
        std::ostringstream out;
        out << "outcome " << static_cast<int>(outcome) << "\n";
        out << "unchanged " << (snapshotTree(disk) == before) << "\n";
        out << "previous " << readBytes(disk + "old/old.inf") << "\n";
        for (const auto& call : view.calls()) {
            out << withoutMountPoint(call, disk) << "\n";
        }
        return out.str();
    });
    // An empty optional means the mount was refused.
    if (!seen) {
        GTEST_SKIP() << mountRefusedNote;
    }
    // A failed write of old.inf leaves its previous bytes and the tree unchanged.
    EXPECT_EQ(*seen, "outcome " + std::to_string(static_cast<int>(SaveOutcome::Failed)) +
                         "\nunchanged 1\nprevious previous\nread selected\nfillFields\nfailure "
                         "Could not save DISK/old/old.inf\rNo space left on device\n");
}

} // namespace
} // namespace trackloom::testing
