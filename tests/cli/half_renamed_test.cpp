// SPDX-License-Identifier: GPL-3.0-or-later
// Tracks whose files carry another name: a rename stopped part-way, or a folder renamed in a
// file manager. check reports them; rename with the folder's own name finishes them.
#include "cli_fixture.h"
#include "no_replace_rename.h"

#include <filesystem>

namespace trackloom::testing {
namespace {

class HalfRenamed : public CliTest {
  protected:
    // The sample Harbour in a folder named Pier, as a file manager leaves it.
    std::string renamedInAFileManager() {
        const std::string harbour = copySample("Harbour");
        std::filesystem::rename(harbour, at("Pier"));
        return at("Pier");
    }
};

TEST_F(HalfRenamed, CheckNamesEachFileAndTheOtherName) {
    const std::string pier = renamedInAFileManager();
    const CliRun checked = run({"check", pier});
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_EQ(checked.out,
              pier +
                  ": no description file Pier.inf, but Harbour.inf and track files of that "
                  "name: was the folder copied or renamed?\n" +
                  pier +
                  ": file Harbour.cam carries the name Harbour, not the folder's name Pier: "
                  "renaming the track to Pier finishes the rename\n" +
                  pier +
                  ": file Harbour.fin carries the name Harbour, not the folder's name Pier: "
                  "renaming the track to Pier finishes the rename\n" +
                  pier +
                  ": file Harbour.inf carries the name Harbour, not the folder's name Pier: "
                  "renaming the track to Pier finishes the rename\n" +
                  pier +
                  ": file Harbour.w carries the name Harbour, not the folder's name Pier: "
                  "renaming the track to Pier finishes the rename\n" +
                  pier +
                  ": file Harboura.bmp carries the name Harbour, not the folder's name "
                  "Pier: renaming the track to Pier finishes the rename\n" +
                  pier +
                  ": file Harbourb.bmq carries the name Harbour, not the folder's name "
                  "Pier: renaming the track to Pier finishes the rename\n");
    const CliRun json = run({"check", "--json", pier});
    EXPECT_NE(json.out.find("{\"kind\":\"file-of-another-name\",\"message\":\"file Harbour.cam "
                            "carries the name Harbour, not the folder's name Pier: renaming the "
                            "track to Pier finishes the rename\",\"file\":\"Harbour.cam\","
                            "\"otherName\":\"Harbour\"}"),
              std::string::npos)
        << json.out;
}

TEST_F(HalfRenamed, RenameToTheFoldersOwnNameFinishesAFolderRenamedInAFileManager) {
    const std::string pier = renamedInAFileManager();
    const auto before = snapshot();

    EXPECT_EQ(
        run({"rename", pier, "Pier"}),
        (CliRun{0, "Renamed files of Harbour under Pier\nSaved " + pier + "/Pier.inf\n", ""}));

    const auto after = snapshot();
    for (const char* suffix : {".cam", ".fin", ".w", "a.bmp", "b.bmq"}) {
        EXPECT_EQ(after.at(std::string("Pier/Pier") + suffix),
                  before.at(std::string("Pier/Harbour") + suffix))
            << suffix;
    }
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(run({"check", pier}).exitCode, 0);
}

// A link renamed in a file manager: its files take its name and the script learns that the
// folder behind it kept its own.
TEST_F(HalfRenamed, RenameFinishesALinkRenamedInAFileManagerAndSaysWhereItLeads) {
    const std::string harbour = copySample("Harbour");
    std::filesystem::create_directory_symlink("Harbour", at("Pier"));

    EXPECT_EQ(run({"rename", at("Pier"), "Pier"}),
              (CliRun{0,
                      "Renamed files of Harbour under Pier\nThe folder Pier is a link to " +
                          harbour + ": the track's files in " + harbour +
                          " took the name Pier; that folder keeps its own.\nSaved " + at("Pier") +
                          "/Pier.inf\n",
                      ""}));
    EXPECT_TRUE(std::filesystem::exists(harbour + "/Pier.cam"));
}

// The description file already took the new name; two files did not, and one of them cannot.
TEST_F(HalfRenamed, RenameFinishesARenameStoppedPartWayAndNamesTheFileItPassesOver) {
    const std::string pier = makeTrack("Pier", "NAME x\r\n");
    writeBytes(pier + "/Pier.cam", "cam");
    writeBytes(pier + "/Harbour.pan", "pan");
    writeBytes(pier + "/Harbour.w", "old w");
    writeBytes(pier + "/pier.W", "someone else's w");

    const CliRun renamed = run({"rename", pier, "Pier"});

    EXPECT_EQ(renamed.exitCode, 1);
    EXPECT_EQ(renamed.out, "Renamed files of Harbour under Pier\nSaved " + pier + "/Pier.inf\n");
    EXPECT_EQ(renamed.err,
              "trackloom-cli: Could not rename Harbour.w to Pier.w: pier.W already exists\n");
    EXPECT_EQ(readBytes(pier + "/Pier.pan"), "pan");
    EXPECT_EQ(readBytes(pier + "/Harbour.w"), "old w");
    EXPECT_EQ(readBytes(pier + "/pier.W"), "someone else's w");
    EXPECT_FALSE(std::filesystem::exists(pier + "/Harbour.pan"));
}

// On a drive that cannot refuse a taken name a rename first takes the new name, with a second
// name for the file where the drive has hard links, else with a marked file of its own; killed
// just after, it leaves the file under both names, or that mark beside it.
TEST_F(HalfRenamed, RenameTakesOverWhatAStoppedRenameLeftAndNothingElse) {
    const std::string pier = makeTrack("Pier", "NAME x\r\n");
    writeBytes(pier + "/Harbour.pan", "pan");
    writeBytes(pier + "/Pier.pan", std::string(reservationMark));
    writeBytes(pier + "/Harbour.fin", "fin");
    std::filesystem::create_hard_link(pier + "/Harbour.fin", pier + "/Pier.fin");
    writeBytes(pier + "/Harbour.w", "old w");
    writeBytes(pier + "/Pier.w", "");

    const CliRun renamed = run({"rename", pier, "Pier"});

    EXPECT_EQ(renamed.exitCode, 1);
    EXPECT_EQ(renamed.err,
              "trackloom-cli: Could not rename Harbour.w to Pier.w: Pier.w already exists\n");
    EXPECT_EQ(readBytes(pier + "/Pier.pan"), "pan");
    EXPECT_FALSE(std::filesystem::exists(pier + "/Harbour.pan"));
    EXPECT_EQ(readBytes(pier + "/Pier.fin"), "fin");
    EXPECT_FALSE(std::filesystem::exists(pier + "/Harbour.fin"));
    EXPECT_EQ(readBytes(pier + "/Harbour.w"), "old w");
    EXPECT_EQ(readBytes(pier + "/Pier.w"), "");
}

} // namespace
} // namespace trackloom::testing
