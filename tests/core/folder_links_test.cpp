// SPDX-License-Identifier: GPL-3.0-or-later
#include "paths.h"
#include "posix_file_system.h"
#include "quiet_track_view.h"
#include "temp_folder.h"
#include "track_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace trackloom {
namespace {

using testing::makeFolder;
using testing::QuietTrackView;
using testing::TempFolder;
using testing::writeBytes;

// Links as track collections hold them: to a file, to a folder, to nothing, to themselves.
class FolderLinks : public ::testing::Test {
  protected:
    // The folder holds a description file, a link to a file and a link to a subfolder. It also
    // holds a link whose target does not exist and a link that names itself, which can never be
    // followed to an end.
    void SetUp() override {
        makeFolder(track);
        writeBytes(track + "/Dune.inf", "NAME 'Dune by Ann'\r\n");
        writeBytes(track + "/Dune.pan", "pan");
        makeFolder(track + "/pages");
        std::filesystem::create_symlink("Dune.pan", track + "/Dune.fob");
        std::filesystem::create_directory_symlink("pages", track + "/shortcut");
        std::filesystem::create_symlink("nowhere", track + "/ghost");
        std::filesystem::create_symlink("loop", track + "/loop");
    }

    // temp is declared before track, so track is built from temp's path after temp exists; members
    // are initialised in declaration order.
    TempFolder temp;
    std::string track = temp / "Dune";
    PosixFileSystem fs;
};

TEST_F(FolderLinks, AnEntryThatLeadsNowhereIsListedAsNeitherFileNorFolder) {
    // Listing must succeed although ghost and loop cannot be followed. Filling a map keyed by name
    // makes the comparison independent of listing order.
    const auto entries = fs.listFolder(track);
    ASSERT_TRUE(entries) << "a link that leads nowhere hid the whole folder";
    std::map<std::string, EntryKind> kinds;
    for (const auto& entry : *entries) {
        kinds[entry.name] = entry.kind;
    }
    // Each link is listed as the kind it leads to: Dune.fob as a file and shortcut as a folder.
    // The two that lead nowhere are Other.
    EXPECT_EQ(kinds, (std::map<std::string, EntryKind>{{"Dune.fob", EntryKind::File},
                                                       {"Dune.inf", EntryKind::File},
                                                       {"Dune.pan", EntryKind::File},
                                                       {"ghost", EntryKind::Other},
                                                       {"loop", EntryKind::Other},
                                                       {"pages", EntryKind::Folder},
                                                       {"shortcut", EntryKind::Folder}}));
}

TEST_F(FolderLinks, ATrackHoldingLinksThatLeadNowhereOpens) {
    TrackState state;
    QuietTrackView view;
    // Loading must not stop at the broken links. Reading NAME back shows the description file was
    // parsed.
    EXPECT_EQ(loadTrack(state, fs, view, track).outcome, ReadOutcome::Loaded);
    EXPECT_EQ(state.getValue("name"), "'Dune by Ann'");
}

} // namespace
} // namespace trackloom
