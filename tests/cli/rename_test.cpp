// SPDX-License-Identifier: GPL-3.0-or-later
// rename does what Save and Rename does with a new name, and tells scripts how it went.
#include "cli_fixture.h"

#include <algorithm>
#include <filesystem>

namespace trackloom::testing {
namespace {

// Runs the rename command on sample and hand-made tracks and checks its report lines, its exit
// code and the tree it leaves. withoutDescriptionFiles drops the .inf and .INF entries of a
// snapshot, so a rename that only saves can be compared with the tree from before.
// RenameRefusalTest runs each name of RefusedNameCase against the same two samples. Where the
// folder is renamed, the report lists the save, then the folder rename, then the file renames.
std::map<std::string, std::string>
withoutDescriptionFiles(std::map<std::string, std::string> tree) {
    // The map is taken by value, so the caller's snapshot is not changed.
    std::erase_if(tree, [](const auto& item) {
        return item.first.ends_with(".inf") || item.first.ends_with(".INF");
    });
    return tree;
}

TEST_F(CliTest, RenameGivesTheFolderAndEveryTrackFileTheNewName) {
    const std::string harbour = copySample("Harbour");
    copySample("Quarry");
    // The saved file is reported first, yet already under the new folder and file name.
    EXPECT_EQ(run({"rename", harbour, "Docks"}),
              (CliRun{0,
                      "Saved " + at("Docks/Docks.inf") +
                          "\nRenamed folder Harbour to Docks\nRenamed files under Docks\n",
                      ""}));
    const auto tree = snapshot();
    std::vector<std::string> names;
    for (const auto& [name, bytes] : tree) {
        // Quarry's entries are left out; only Harbour's renamed files are compared.
        if (!name.starts_with("Quarry")) {
            names.push_back(name);
        }
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Docks/", "Docks/Docks.cam", "Docks/Docks.fin",
                                        "Docks/Docks.inf", "Docks/Docks.w", "Docks/Docksa.bmp",
                                        "Docks/Docksb.bmq", "Docks/readme.txt"}));
    // The saved description keeps Harbour's content.
    EXPECT_TRUE(tree.at("Docks/Docks.inf").starts_with(layoutHeader + "NAME\t\t'Harbour"));
}

TEST_F(CliTest, RenameToTheCurrentNameOnlySaves) {
    const std::string saltflat = copySample("Saltflat");
    const auto before = withoutDescriptionFiles(snapshot());
    // Saltflat's description file is SALTFLAT.INF and keeps that upper-case name when saved.
    EXPECT_EQ(run({"rename", saltflat, "Saltflat"}),
              (CliRun{0, "Saved " + at("Saltflat/SALTFLAT.INF") + "\n", ""}));
    // Apart from the description file, nothing changes.
    EXPECT_EQ(withoutDescriptionFiles(snapshot()), before);
}

TEST_F(CliTest, RenameMayChangeTheLetterCaseAlone) {
    const std::string quarry = copySample("Quarry");
    // A trailing slash on the track is accepted, and a change of letter case alone counts as a
    // rename.
    EXPECT_EQ(run({"rename", quarry + "/", "quarry"}),
              (CliRun{0,
                      "Saved " + at("quarry/quarry.inf") +
                          "\nRenamed folder Quarry to quarry\nRenamed files under quarry\n",
                      ""}));
    std::vector<std::string> names;
    for (const auto& [name, bytes] : snapshot()) {
        names.push_back(name);
    }
    // Every file takes the lower-case name.
    EXPECT_EQ(names, (std::vector<std::string>{"quarry/", "quarry/quarry.cam", "quarry/quarry.inf",
                                               "quarry/quarry.pan", "quarry/quarrya.bmp",
                                               "quarry/quarryz.bmp"}));
}

// Scripts often work inside the folder of tracks, or inside the track itself.
TEST_F(CliTest, RelativeTracksAreNamedAsGiven) {
    copySample("Harbour");
    copySample("Quarry");
    const CliConditions inTracks{
        .fileSizeLimit = {}, .outputFile = {}, .workingFolder = at(""), .addressSpaceLimit = {}};
    // Relative tracks appear in the report as given. Harbour has no findings, and Quarry's one
    // finding makes the exit code 1.
    EXPECT_EQ(run({"check", "Quarry", "Harbour"}, inTracks),
              (CliRun{1,
                      "Quarry: file quarry.cam does not start with the folder's name Quarry in "
                      "the same letter case\n",
                      ""}));
    // The saved file is also named relative to the working folder.
    EXPECT_EQ(run({"rename", "Harbour", "Docks"}, inTracks),
              (CliRun{0,
                      "Saved Docks/Docks.inf\nRenamed folder Harbour to Docks\nRenamed files "
                      "under Docks\n",
                      ""}));
    const CliConditions inTrack{.fileSizeLimit = {},
                                .outputFile = {},
                                .workingFolder = at("Quarry"),
                                .addressSpaceLimit = {}};
    EXPECT_EQ(run({"get", ".", "farclip"}, inTrack), (CliRun{0, "12000\n", ""}));
    // With "." as the track, the saved file is named by its full path under the new folder name.
    EXPECT_EQ(run({"rename", ".", "Gravel"}, inTrack),
              (CliRun{0,
                      "Saved " + at("Gravel/Gravel.inf") +
                          "\nRenamed folder Quarry to Gravel\nRenamed files under Gravel\n",
                      ""}));
    EXPECT_EQ(snapshot().count("Gravel/Gravel.cam"), 1U);
}

// The folder takes the name; a file whose new name is taken keeps its old one, and the script
// learns which.
TEST_F(CliTest, RenameReportsEachFileThatKeptItsOldName) {
    const std::string harbour = copySample("Harbour");
    // A file already holds the name that Harbour.cam would take.
    writeBytes(harbour + "/Docks.cam", "someone else's camera");
    const CliRun renamed = run({"rename", harbour, "Docks"});
    EXPECT_EQ(renamed.exitCode, 1);
    EXPECT_EQ(renamed.out, "Saved " + at("Docks/Docks.inf") +
                               "\nRenamed folder Harbour to Docks\nRenamed files under Docks\n");
    EXPECT_TRUE(renamed.err.starts_with("trackloom-cli: ")) << renamed.err;
    // One error line: only Harbour.cam kept its old name.
    EXPECT_EQ(std::count(renamed.err.begin(), renamed.err.end(), '\n'), 1) << renamed.err;
    EXPECT_NE(renamed.err.find("Harbour.cam"), std::string::npos) << renamed.err;
    const auto tree = snapshot();
    EXPECT_EQ(tree.at("Docks/Docks.cam"), "someone else's camera");
    // The file that kept its old name still holds the sample's bytes.
    EXPECT_EQ(tree.at("Docks/Harbour.cam"), readBytes(std::string(TRACKLOOM_SOURCE_DIR) +
                                                      "/examples/tracks/Harbour/Harbour.cam"));
    // The other files were renamed despite the one clash.
    EXPECT_EQ(tree.count("Docks/Docks.fin"), 1U);
}

// A script renaming a track folder that is a link learns that the folder behind it kept its name.
TEST_F(CliTest, RenameOfALinkedTrackFolderSaysWhereTheLinkLeads) {
    // The real track lives in store/Lake, and Lake is a relative link to it.
    const std::string real = makeTrack("store/Lake", "A 1\r\n", "Lake.inf");
    writeBytes(real + "/Lake.cam", "camera");
    std::filesystem::create_directory_symlink("store/Lake", at("Lake"));
    EXPECT_EQ(run({"rename", at("Lake/"), "Pier"}),
              (CliRun{0,
                      "Saved " + at("Pier/Pier.inf") +
                          "\nRenamed folder Lake to Pier\nRenamed files under Pier\nThe folder "
                          "Lake is a link to " +
                          real +
                          ": the link was renamed to Pier, and the "
                          "track's files in " +
                          real + " took that name; that folder keeps its own.\n",
                      ""}));
    // The link itself took the new name and still points at store/Lake.
    EXPECT_EQ(std::filesystem::read_symlink(at("Pier")), "store/Lake");
    EXPECT_EQ(readBytes(real + "/Pier.cam"), "camera");
}

// What the rename did comes from the save's report, not from counting the lines of its text: a
// carriage return in the folder's path is one more character of a line.
TEST_F(CliTest, ACarriageReturnInThePathIsPartOfTheLine) {
    makeFolder(at("p\rq"));
    const std::string track = at("p\rq/T");
    makeFolder(track);
    writeBytes(track + "/T.inf", "A 1\r\n");
    writeBytes(track + "/T.cam", "camera");
    // The report shows the carriage return as \x0d, so it does not break the line.
    EXPECT_EQ(run({"rename", track, "T2"}),
              (CliRun{0,
                      "Saved " + at("p\\x0dq/T2/T2.inf") +
                          "\nRenamed folder T to T2\nRenamed files under T2\n",
                      ""}));
    // On disk the path keeps the real carriage return.
    EXPECT_EQ(snapshot().count("p\rq/T2/T2.cam"), 1U);
}

// name labels the test case; newName is the name passed to rename.
struct RefusedNameCase {
    std::string name;
    std::string newName;
};

void PrintTo(const RefusedNameCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class RenameRefusalTest : public CliTest, public ::testing::WithParamInterface<RefusedNameCase> {};

TEST_P(RenameRefusalTest, ExitsWithOneAndChangesNothing) {
    const std::string harbour = copySample("Harbour");
    copySample("Quarry");
    const auto before = snapshot();
    const CliRun refused = run({"rename", harbour, GetParam().newName});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    // Only the first line of the message is the same for every refused name.
    EXPECT_TRUE(refused.err.starts_with(
        "trackloom-cli: The track folder was not renamed and nothing was saved.\n"))
        << refused.err;
    EXPECT_EQ(snapshot(), before);
}

// The refused names are: empty, blanks only, a path separator, a dot, the name of the other sample
// in another letter case, and 300 characters.
INSTANTIATE_TEST_SUITE_P(Names, RenameRefusalTest,
                         ::testing::Values(RefusedNameCase{"Empty", ""},
                                           RefusedNameCase{"Blanks", "   "},
                                           RefusedNameCase{"Separator", "Docks/Inner"},
                                           RefusedNameCase{"Dot", "."},
                                           RefusedNameCase{"TakenInAnotherCase", "QUARRY"},
                                           RefusedNameCase{"TooLong", std::string(300, 'n')}),
                         [](const auto& testCase) { return testCase.param.name; });

} // namespace
} // namespace trackloom::testing
