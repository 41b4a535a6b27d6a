// SPDX-License-Identifier: GPL-3.0-or-later
// Who may change a track after a save: the description file's access control list stays as it
// was; in a shared folder, a file the user may not replace is left alone with a message that
// says why.
#include "access_lists.h"
#include "child_process.h"
#include "finish_rename.h"
#include "paths.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace trackloom::testing {
namespace {

struct AccessCase {
    const char* name;
    // The folder's default list, which a new file takes; empty for none.
    std::string folderDefault;
    // The file's list before the save, which it keeps.
    std::string fileList;
};

void PrintTo(const AccessCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SaveAccess : public SaveFixture, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(SaveAccess, TheDescriptionFileKeepsItsAccessControlList) {
    const std::string track = makeTrack("Lake", {{"Lake.inf", "previous"}});
    const std::string inf = track + "/Lake.inf";
    if (!GetParam().folderDefault.empty()) {
        if (const auto refused = setAccessList(track, GetParam().folderDefault, true)) {
            GTEST_SKIP() << *refused;
        }
    }
    if (const auto refused = setAccessList(inf, GetParam().fileList)) {
        GTEST_SKIP() << *refused;
    }
    ASSERT_EQ(accessListOf(inf), GetParam().fileList);

    RecordingSaveView view(track);
    ASSERT_EQ(saveTrack(state, fs, view, parent(), "Lake").outcome, SaveOutcome::Saved);

    EXPECT_EQ(readBytes(inf), written());
    EXPECT_EQ(accessListOf(inf), GetParam().fileList);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SaveAccess,
    ::testing::Values(
        AccessCase{"NamedUserAndGroup", "",
                   "user::rw-,user:65534:rw-,group::r--,group:65534:r--,mask::rw-,other::---"},
        AccessCase{"NarrowMask", "", "user::rw-,user:65534:rwx,group::rw-,mask::r--,other::r--"},
        // The folder's default would have given the saved file rights it never had.
        AccessCase{"NoneInAFolderWithADefault",
                   "user::rwx,user:65534:rwx,group::r-x,mask::rwx,other::r-x",
                   "user::rw-,group::r--,other::r--"}),
    [](const ::testing::TestParamInfo<AccessCase>& param) { return param.param.name; });

// A shared folder (sticky, as /tmp is) where the user may write track files that belong to
// others but, the sticky bit says, may not replace or rename them.
class SharedFolderSave : public SaveFixture {
  protected:
    static constexpr uid_t saver = 65534;
    static constexpr uid_t folderOwner = 2345;
    static constexpr uid_t fileOwner = 2346;

    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "only root can make folders and files of other users and act as one";
        }
        ASSERT_EQ(::chmod(parent().c_str(), 0755), 0);
    }

    // A folder or file given to the user with the mode.
    static void give(const std::string& path, uid_t owner, mode_t mode) {
        ASSERT_EQ(::chown(path.c_str(), owner, owner), 0) << path;
        ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
    }

    // Saves the track as the user the window would run as, and returns the report it showed.
    std::string saveAsUser(const std::string& track, const std::string& newName) {
        return runInChild([&] {
                   if (::setgroups(0, nullptr) != 0 || ::setresgid(saver, saver, saver) != 0 ||
                       ::setresuid(saver, saver, saver) != 0) {
                       return std::string("cannot become the user");
                   }
                   PosixFileSystem own;
                   RecordingSaveView view(track);
                   saveShown(state, own, view, parentPath(track), newName);
                   return view.calls().back();
               })
            .output;
    }
};

TEST_F(SharedFolderSave, AFileOnlyItsOwnerMayReplaceIsNotTouchedAndTheMessageSaysWhy) {
    const std::string track = makeTrack("Lake", {{"Lake.inf", "previous"}, {"Lake.cam", "cam"}});
    give(track, folderOwner, 01777);
    give(track + "/Lake.inf", fileOwner, 0666);
    const auto before = snapshotTree(parent());

    EXPECT_EQ(saveAsUser(track, "Lake"),
              "failure Could not save " + track + "/Lake.inf\rThe folder " + track +
                  " is shared (its sticky bit is set, as on /tmp): only the owner of Lake.inf or "
                  "of the folder may replace Lake.inf, though you may write it. Ask the owner of "
                  "Lake.inf to save the track, or copy the track into a folder of your own.");
    EXPECT_EQ(snapshotTree(parent()), before);
}

TEST_F(SharedFolderSave, ATrackFolderOnlyItsOwnerMayRenameIsRefusedBeforeAnythingIsWritten) {
    makeFolder(parent() + "shared");
    give(parent() + "shared", folderOwner, 01777);
    const std::string track = makeTrack("shared/Lake", {{"Lake.inf", "previous"}});
    give(track, fileOwner, 0777);
    give(track + "/Lake.inf", fileOwner, 0666);
    const auto before = snapshotTree(parent());

    EXPECT_EQ(saveAsUser(track, "Pier"),
              "failure Nothing was saved.\rThe folder " + track +
                  " cannot be renamed: its parent folder " + parent() +
                  "shared is shared (its sticky bit is set, as on /tmp), and only the owner of "
                  "the folder or of " +
                  parent() +
                  "shared may rename it. Ask the owner to rename it, or copy the track into a "
                  "folder of your own.");
    EXPECT_EQ(snapshotTree(parent()), before);
}

TEST_F(SharedFolderSave, TrackFilesOnlyTheirOwnerMayRenameAreFoundBeforeAnythingIsWritten) {
    const std::string track = makeTrack(
        "Lake", {{"Lake.inf", "previous"}, {"Lake.cam", "cam"}, {"lake.PAN", "pan"}, {"x", "x"}});
    ASSERT_EQ(::chmod(parent().c_str(), 0777), 0);
    give(track, folderOwner, 01777);
    give(track + "/Lake.inf", saver, 0644);
    give(track + "/Lake.cam", fileOwner, 0666);
    give(track + "/lake.PAN", fileOwner, 0644);
    give(track + "/x", fileOwner, 0644);
    const auto before = snapshotTree(parent());

    EXPECT_EQ(saveAsUser(track, "Pier"),
              "failure Nothing was saved.\rThese track files cannot be renamed: Lake.cam, "
              "lake.PAN. The folder " +
                  track +
                  " is shared (its sticky bit is set, as on /tmp), and only the owner of a file "
                  "or of the folder may rename the file. Ask their owner to rename the track, or "
                  "copy the track into a folder of your own.");
    EXPECT_EQ(snapshotTree(parent()), before);
}

// Finishing a rename that stopped part-way has nothing left to keep as it was: each such file
// keeps its old name, with the reason.
TEST_F(SharedFolderSave, FinishingARenameNamesEachFileOnlyItsOwnerMayRename) {
    const std::string track =
        makeTrack("Pier", {{"Pier.inf", "x"}, {"Lake.cam", "cam"}, {"Lake.pan", "pan"}});
    give(track, folderOwner, 01777);
    give(track + "/Lake.cam", fileOwner, 0666);
    give(track + "/Lake.pan", saver, 0644);

    const std::string seen =
        runInChild([&] {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(saver, saver, saver) != 0 ||
                ::setresuid(saver, saver, saver) != 0) {
                return std::string("cannot become the user");
            }
            PosixFileSystem own;
            const auto files = finishRename(own, track, "Lake");
            std::string lines;
            for (const auto& line : renameFailureLines(files, track)) {
                lines += line + "\n";
            }
            return lines;
        }).output;

    EXPECT_EQ(seen, "Could not rename Lake.cam to Pier.cam: the folder is shared (its sticky bit "
                    "is set, as on /tmp) and only the owner of Lake.cam or of the folder may "
                    "rename it\n");
    EXPECT_EQ(readBytes(track + "/Pier.pan"), "pan");
}

} // namespace
} // namespace trackloom::testing
