// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiet_track_view.h"
#include "save_fixture.h"
#include "track_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace trackloom::testing {
namespace {

namespace stdfs = std::filesystem;

class SaveLinks : public SaveFixture {
  protected:
    // The track reads again from its folder, as the next pick would read it.
    bool opensAgain(const std::string& name) {
        TrackState reread;
        QuietTrackView quiet;
        return loadTrack(reread, fs, quiet, parent() + name).outcome == ReadOutcome::Loaded &&
               reread.infEntries.size() == state.infEntries.size();
    }
};

TEST_F(SaveLinks, ALinkThatLeadsNowhereBesideTheTrackDoesNotStopTheRename) {
    RecordingSaveView view(makeTrack("old", {{"old.inf", "previous"}, {"old.cam", "cam"}}));
    stdfs::create_symlink("nowhere", parent() + "ghost");
    stdfs::create_symlink("loop", parent() + "loop");

    EXPECT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Saved);

    EXPECT_EQ(readBytes(parent() + "new/new.cam"), "cam");
    EXPECT_TRUE(opensAgain("new"));
}

// A link is renamed as a link, and follows the file it points at to its new name.
TEST_F(SaveLinks, TrackFilesLinkedToEachOtherAreRenamedAsLinksAndTheTrackOpensAgain) {
    RecordingSaveView view(makeTrack("old", {{"old.inf", "previous"}, {"old.pan", "pan"}}));
    stdfs::create_symlink("old.pan", parent() + "old/old.fob");

    EXPECT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Saved);

    EXPECT_EQ(readBytes(parent() + "new/new.pan"), "pan");
    ASSERT_TRUE(stdfs::is_symlink(parent() + "new/new.fob"));
    EXPECT_EQ(stdfs::read_symlink(parent() + "new/new.fob"), "new.pan");
    EXPECT_TRUE(opensAgain("new"));
    EXPECT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Saved);
}

// Such a link is no file the rename can take along: it stays, and the report names it.
TEST_F(SaveLinks, ALinkThatLeadsNowhereOnlyAfterTheFolderRenameIsNamedAndTheOthersRenamed) {
    RecordingSaveView view(makeTrack("old", {{"old.inf", "previous"}, {"old.pan", "pan"}}));
    stdfs::create_symlink(parent() + "old/old.pan", parent() + "old/old.fob");

    EXPECT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Saved);

    EXPECT_EQ(readBytes(parent() + "new/new.inf"), written());
    EXPECT_EQ(readBytes(parent() + "new/new.pan"), "pan");
    EXPECT_TRUE(stdfs::is_symlink(parent() + "new/old.fob"));
    EXPECT_EQ(view.calls().back(), "failure Saved " + parent() +
                                       "new/new.inf\rRenamed folder old to new\rRenamed files "
                                       "under new\rCould not rename old.fob to new.fob: it is "
                                       "not a file (a link that leads nowhere, or a special file)");
    EXPECT_TRUE(opensAgain("new"));
}

// The game finds the track by the link's name: the link and the files it leads to take the new
// name, the folder behind it keeps its own, and the report says so.
TEST_F(SaveLinks, ATrackFolderThatIsALinkIsRenamedAsALinkAndTheReportSaysWhereItLeads) {
    const std::string real =
        makeTrack("store/Lake", {{"Lake.inf", "previous"}, {"Lake.cam", "cam"}});
    stdfs::create_directory_symlink("store/Lake", parent() + "Lake");
    RecordingSaveView view(parent() + "Lake");

    EXPECT_EQ(saveShown(state, fs, view, parent(), "Pier"), SaveOutcome::Saved);

    ASSERT_TRUE(stdfs::is_symlink(parent() + "Pier"));
    EXPECT_EQ(stdfs::read_symlink(parent() + "Pier"), "store/Lake");
    EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(parent() + "Lake")));
    EXPECT_EQ(snapshotTree(real),
              (std::map<std::string, std::string>{{"Pier.cam", "cam"}, {"Pier.inf", written()}}));
    EXPECT_EQ(view.calls().back(), "report Saved " + parent() +
                                       "Pier/Pier.inf\rRenamed folder Lake to Pier\rRenamed "
                                       "files under Pier\rThe folder Lake is a link to " +
                                       real +
                                       ": the link was renamed to Pier, and the track's files in " +
                                       real + " took that name; that folder keeps its own.");
    EXPECT_TRUE(opensAgain("Pier"));
}

// A folder reached through a link that is not the track folder itself is no link to the save.
TEST_F(SaveLinks, ATrackInsideALinkedFolderIsRenamedWithoutANote) {
    makeTrack("store/Lake", {{"Lake.inf", "previous"}});
    stdfs::create_directory_symlink("store", parent() + "shelf");
    RecordingSaveView view(parent() + "shelf/Lake");

    EXPECT_EQ(saveShown(state, fs, view, parent() + "shelf/", "Pier"), SaveOutcome::Saved);

    EXPECT_EQ(readBytes(parent() + "store/Pier/Pier.inf"), written());
    EXPECT_EQ(view.calls().back(), "report Saved " + parent() +
                                       "shelf/Pier/Pier.inf\rRenamed folder Lake to Pier\rRenamed "
                                       "files under Pier");
}

} // namespace
} // namespace trackloom::testing
