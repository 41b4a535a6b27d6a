// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename_plan.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace trackloom::testing {
namespace {

using Files = std::map<std::string, std::string>;
using Calls = std::vector<std::string>;

// Stands for the bytes the save writes from the table.
const std::string writtenMark = "<written>";

// Helpers that build the calls and report text a successful save shows.
class SaveTrack : public SaveFixture {
  protected:
    // The full call sequence of a successful save: read the selection, fill the fields, refresh,
    // point the browser at the new folder, select it, put the name in the folder box, then show
    // the report.
    Calls savedCalls(const std::string& name, const std::string& report) const {
        const std::string folder = parent() + name;
        return {"read selected",      "fillFields",         "refresh",         "path " + folder,
                "selected " + folder, "folder box " + name, "report " + report};
    }

    // The three lines showReport joins with CR. For ("old", "new") it gives "Saved
    // <parent>new/new.inf", "Renamed folder old to new" and "Renamed files under new".
    std::string renameReport(const std::string& oldName, const std::string& newName) const {
        return "Saved " + parent() + newName + "/" + newName + ".inf\rRenamed folder " + oldName +
               " to " + newName + "\rRenamed files under " + newName;
    }

    // The folder's snapshot with the written description file shown as its mark.
    Files contentsOf(const std::string& name) const {
        // Any file whose bytes equal written() shows as the mark, so expected maps need not spell
        // out the table's formatting.
        Files files = snapshotTree(parent() + name);
        for (auto& [file, content] : files) {
            if (content == written()) {
                content = writtenMark;
            }
        }
        return files;
    }
};

// One file per listed suffix, 84 in all, each holding bytes that name its suffix.
TEST_F(SaveTrack, RenameGivesTheFolderAndEveryListedFileTheNewName) {
    Files before;
    Files after;
    for (const auto& suffix : trackFileSuffixes()) {
        before["old" + suffix] = "bytes of " + suffix;
        // Only the description file is rewritten. Every other file keeps its bytes under the new
        // stem.
        after["new" + suffix] = suffix == ".inf" ? writtenMark : "bytes of " + suffix;
    }
    // Files of the track outside the listed names keep theirs.
    for (const std::string kept :
         {"old.txt", "old.bmp", "old1.bmp", "old_.bmq", "older.cam", "old.ca", "notes"}) {
        // Near misses: old.bmp and old1.bmp lack a page letter, old_.bmq has a non-letter,
        // older.cam has another stem, and .ca is no listed suffix.
        before[kept] = "kept " + kept;
        after[kept] = "kept " + kept;
    }
    RecordingSaveView view(makeTrack("old", before));

    EXPECT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Saved);

    EXPECT_EQ(contentsOf("new"), after);
    // No entry keeps the old folder name.
    EXPECT_FALSE(std::filesystem::exists(parent() + "old"));
    EXPECT_EQ(view.calls(), savedCalls("new", renameReport("old", "new")));
}

// Sources match their listed names in any letter case.
TEST_F(SaveTrack, SourcesAndTheDescriptionFileAreFoundInAnyLetterCase) {
    RecordingSaveView view(makeTrack(
        "old",
        {{"OLD.CAM", "cam"}, {"Old.Inf", "previous"}, {"OLDa.BMP", "page"}, {"OLD.W -", "w"}}));

    EXPECT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Saved);

    // Targets are the names built, whatever the case of the source; the file read is the one
    // written, so no second description file appears beside it.
    EXPECT_EQ(
        contentsOf("new"),
        (Files{
            {"new.cam", "cam"}, {"new.inf", writtenMark}, {"newa.bmp", "page"}, {"new.w -", "w"}}));
    // Matching sources in another case does not change the calls or the report.
    EXPECT_EQ(view.calls(), savedCalls("new", renameReport("old", "new")));
}

// The report says what was done, file by file, so that no one has to read it back from text.
TEST_F(SaveTrack, TheReportNamesEachFileRenamedAndEachPassedOver) {
    // new.fin is already taken, so old.fin must be passed over, and the report should say so.
    RecordingSaveView view(makeTrack("old", {{"OLD.CAM", "cam"},
                                             {"old.inf", "x"},
                                             {"olda.bmp", "page"},
                                             {"new.fin", "taken"},
                                             {"old.fin", "fin"}}));
    // Called without showReport, so the report's fields can be checked directly.
    const SaveReport report = saveTrack(state, fs, view, parent(), "new");

    EXPECT_EQ(report.outcome, SaveOutcome::Saved);
    EXPECT_EQ(report.oldFolder, parent() + "old");
    EXPECT_EQ(report.newFolder, parent() + "new");
    EXPECT_TRUE(report.folderRenamed);
    EXPECT_EQ(report.descriptionFile, parent() + "new/new.inf");
    // done keeps the source as found (OLD.CAM) beside the built target, in suffix table order:
    // .cam at 0, .inf at 8, a.bmp at 32. The failed .fin, at index 4, is absent.
    EXPECT_EQ(report.files.done,
              (std::vector<FileRename>{
                  {"OLD.CAM", "new.cam"}, {"old.inf", "new.inf"}, {"olda.bmp", "newa.bmp"}}));
    EXPECT_TRUE(report.files.listed);
    EXPECT_EQ(report.files.failed,
              (std::vector<FileRenameFailure>{{"old.fin", "new.fin", "new.fin already exists"}}));
    // One failure makes the report incomplete even though the outcome is Saved.
    EXPECT_FALSE(report.complete());

    // The folder is now named new, so old.fin no longer matches any name of the track. Nothing is
    // tried, and the report is complete.
    const SaveReport again = saveTrack(state, fs, view, parent(), "new");
    EXPECT_TRUE(again.complete());
    EXPECT_FALSE(again.folderRenamed);
    EXPECT_TRUE(again.files.done.empty());
    EXPECT_EQ(again.descriptionFile, parent() + "new/new.inf");
}

// A set of entries, and the name each one ends with: afterwards[i] is where present[i] ends up.
struct SourceChoice {
    std::string label;
    std::vector<std::string> present;
    std::vector<std::string> afterwards;
    // A folder beside them, which is never a source.
    std::string folder;
    // What the report says of the entry that kept its old name.
    std::string passedOverLine;
};

// Lets gtest print the case by its label.
void PrintTo(const SourceChoice& item, std::ostream* out) {
    *out << item.label;
}

class SaveTrackSourceChoice : public SaveTrack,
                              public ::testing::WithParamInterface<SourceChoice> {};

// One entry takes the new name; every other one named like it stays behind, and the report
// says so, since it no longer belongs to the track.
TEST_P(SaveTrackSourceChoice, ExactNameWinsElseFirstInByteOrderAndTheOthersAreNamed) {
    // Each file holds its own name, so the expected map can tell where each one ended up.
    Files before;
    for (const auto& name : GetParam().present) {
        before[name] = name;
    }
    RecordingSaveView view(makeTrack("old", before));
    // present holds no description file, so the save writes new.inf from the table.
    Files expected = {{"new.inf", writtenMark}};
    if (!GetParam().folder.empty()) {
        makeFolder(parent() + "old/" + GetParam().folder);
        // A snapshot lists folders with a trailing separator and empty content.
        expected[GetParam().folder + "/"] = "";
    }

    EXPECT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Saved);

    for (std::size_t i = 0; i < GetParam().present.size(); ++i) {
        expected[GetParam().afterwards[i]] = GetParam().present[i];
    }
    EXPECT_EQ(contentsOf("new"), expected);
    // The passed-over entry's line follows the three rename lines, and it makes the report a
    // failure.
    EXPECT_EQ(view.calls().back(),
              "failure " + renameReport("old", "new") + "\r" + GetParam().passedOverLine);
}

// In FirstInByteOrder, "OLD.PAN" sorts before "Old.pan" because 'L' (0x4C) is less than 'l'
// (0x6C). In FolderIsNoSource, the folder OLD.CAM is skipped and Old.cam takes the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveTrackSourceChoice,
    ::testing::Values(
        SourceChoice{"ExactWins",
                     {"OLD.CAM", "old.cam"},
                     {"OLD.CAM", "new.cam"},
                     "",
                     "Could not rename OLD.CAM to new.cam: it differs from old.cam only in letter "
                     "case"},
        SourceChoice{"FirstInByteOrder",
                     {"OLD.PAN", "Old.pan"},
                     {"new.pan", "Old.pan"},
                     "",
                     "Could not rename Old.pan to new.pan: it differs from OLD.PAN only in letter "
                     "case"},
        SourceChoice{"FolderIsNoSource",
                     {"Old.cam"},
                     {"new.cam"},
                     "OLD.CAM",
                     "Could not rename OLD.CAM to new.cam: it is a folder"}),
    [](const auto& test) { return test.param.label; });

// Renames old to OLD, a change in letter case only, for the folder and for each file.
TEST_F(SaveTrack, ChangeOfLetterCaseAloneRenames) {
    RecordingSaveView view(makeTrack("old", {{"old.inf", "previous"},
                                             {"old.cam", "cam"},
                                             {"Old.fan", "fan"},
                                             {"olda.bmp", "a"},
                                             {"OLDb.bmp", "b"}}));

    EXPECT_EQ(saveShown(state, fs, view, parent(), "OLD"), SaveOutcome::Saved);

    // OLDb.bmp has the new name already: it stays, and the report names no failure.
    EXPECT_EQ(snapshotTree(parent()), (Files{{"OLD/", ""},
                                             {"OLD/OLD.inf", written()},
                                             {"OLD/OLD.cam", "cam"},
                                             {"OLD/OLD.fan", "fan"},
                                             {"OLD/OLDa.bmp", "a"},
                                             {"OLD/OLDb.bmp", "b"}}));
    // The report has no failure line, because a source already named as its target is not counted
    // as passed over.
    EXPECT_EQ(view.calls(), savedCalls("OLD", renameReport("old", "OLD")));
}

// written() is evaluated after the push_back, so the check below proves the second save wrote the
// new table in place.
TEST_F(SaveTrack, SecondSaveWithTheBoxUnchangedWritesAndRenamesNothing) {
    RecordingSaveView view(makeTrack("old", {{"old.inf", "previous"}, {"old.cam", "cam"}}));
    ASSERT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Saved);
    // Clears the first save's calls, so only the second save is compared.
    view.forgetCalls();
    state.infEntries.push_back({"FOGCOLOR", "1,2,3", ""});

    EXPECT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Saved);

    EXPECT_EQ(snapshotTree(parent()),
              (Files{{"new/", ""}, {"new/new.inf", written()}, {"new/new.cam", "cam"}}));
    EXPECT_EQ(view.calls(), savedCalls("new", "Saved " + parent() + "new/new.inf"));
}

// The description file found as OLD.INF is written under that name and not renamed to old.inf.
TEST_F(SaveTrack, BoxEqualToTheCurrentNameSavesTheFileFoundAndPointsTheBrowserAtTheTrack) {
    RecordingSaveView view(makeTrack("old", {{"OLD.INF", "previous"}, {"old.cam", "cam"}}));

    EXPECT_EQ(saveShown(state, fs, view, parent(), "old"), SaveOutcome::Saved);

    EXPECT_EQ(snapshotTree(parent()),
              (Files{{"old/", ""}, {"old/OLD.INF", written()}, {"old/old.cam", "cam"}}));
    EXPECT_EQ(view.calls(), savedCalls("old", "Saved " + parent() + "old/OLD.INF"));
}

// The save's temporary file must fit beside the files too, or every later save fails.
TEST_F(SaveTrack, LongestNameThatEveryFileCanTakeIsAcceptedAndSavesAgain) {
    // With a 255-byte name limit this gives 250 bytes, so "<name>z.bmq" takes exactly 255.
    const std::string name(fs.maxNameLength(parent()) - longestTrackFileSuffix(), 'n');
    RecordingSaveView view(makeTrack("old", {{"old.inf", "previous"}, {"oldz.bmq", "z"}}));

    EXPECT_EQ(saveShown(state, fs, view, parent(), name), SaveOutcome::Saved);
    state.infEntries.push_back({"FOGCOLOR", "1,2,3", ""});
    // A second save at the longest name proves the save still works once the track has that name.
    EXPECT_EQ(saveShown(state, fs, view, parent(), name), SaveOutcome::Saved);

    EXPECT_EQ(contentsOf(name), (Files{{name + ".inf", writtenMark}, {name + "z.bmq", "z"}}));
}

// Windows keeps these names for devices only when they stand alone or before a dot.
TEST_F(SaveTrack, NamesThatOnlyLookLikeWhatWindowsRefusesAreAccepted) {
    // Each save renames the folder from the previous name, since the view's selection follows each
    // save's setSelectedTrackFolder call.
    RecordingSaveView view(makeTrack("old", {{"old.inf", "previous"}}));
    for (const std::string name :
         {"CONSOLE", "COM10", "LPT0", "xNUL", "aux-track", "Com", " leading blank", "a.b", "a;b",
          "caf\xe9", "dots...in.the.middle"}) {
        EXPECT_EQ(saveShown(state, fs, view, parent(), name), SaveOutcome::Saved) << name;
        EXPECT_EQ(readBytes(parent() + name + "/" + name + ".inf"), written()) << name;
    }
}

// A folder under parent whose path, separator included, takes exactly `length` bytes.
std::string folderOfPathLength(const std::string& parent, std::size_t length) {
    // Appends components of at most 200 bytes, each ending in a separator. A last step of one byte
    // would add only "/", giving an empty component, so the step before it gives up a byte. For a
    // 20-byte parent and length 221: 20 + 199 = 219, then 219 + 2 = 221, where the plain steps
    // would give 220 and then "//". A parent already longer than length is returned as it is.
    std::string folder = parent;
    while (folder.size() < length) {
        std::size_t take = std::min<std::size_t>(200, length - folder.size());
        if (length - folder.size() - take == 1) {
            --take;
        }
        folder += std::string(take - 1, 'd') + "/";
    }
    return folder;
}

// Deep in its folders the track's files reach the path limit before its folder does: the
// folder would rename, and every file after it fail. The system's own limit is met exactly by
// the track's longest file, which still renames.
TEST_F(SaveTrack, NameTooLongForATrackThisDeepIsRefusedAndOneThatJustFitsIsNot) {
    const std::string name(100, 'n');
    // The longest file's path past the parent folder: 100 + 1 + 100 + 5 = 206 bytes.
    const std::size_t pathOfLongestFile = name.size() + 1 + name.size() + 5;
    // Puts the longest file's path at 4096 bytes, one more than the 4095 the message names.
    const std::string tooDeep = folderOfPathLength(parent(), 4096 - pathOfLongestFile);
    makeFolder(tooDeep + "old");
    writeBytes(tooDeep + "old/old.inf", "previous");
    RecordingSaveView tooDeepView(tooDeep + "old");
    const auto before = snapshotTree(parent());

    EXPECT_EQ(saveShown(state, fs, tooDeepView, tooDeep, name), SaveOutcome::Refused);

    // The refusal comes before any write or rename.
    EXPECT_EQ(snapshotTree(parent()), before);
    EXPECT_EQ(tooDeepView.calls().back(),
              "refusal The track folder was not renamed and nothing was saved.\rThe name is too "
              "long for a track this deep in its folders: the path of its longest file would "
              "take 4096 bytes, and the drive allows at most 4095.");

    // Now the longest file's path takes exactly 4095 bytes, which is accepted.
    const std::string deep = folderOfPathLength(parent(), 4095 - pathOfLongestFile);
    makeFolder(deep + "old");
    writeBytes(deep + "old/old.inf", "previous");
    writeBytes(deep + "old/oldz.bmq", "z");
    RecordingSaveView view(deep + "old");

    EXPECT_EQ(saveShown(state, fs, view, deep, name), SaveOutcome::Saved);

    const std::string longest = deep + name + "/" + name + "z.bmq";
    EXPECT_EQ(longest.size(), 4095u);
    EXPECT_EQ(readBytes(longest), "z");
}

// A drive with shorter limits than Linux's own (an old FAT stick, a network share).
class DriveWithShortLimits : public PosixFileSystem {
  public:
    // Only the two limit queries are changed. Writes and renames still go to the real file system,
    // so the limits matter only to the save's own checks.
    DriveWithShortLimits(std::size_t nameLimit, std::size_t pathLimit)
        : nameLimit_(nameLimit), pathLimit_(pathLimit) {}
    std::size_t maxNameLength(const std::string&) override { return nameLimit_; }
    std::size_t maxPathLength(const std::string&) override { return pathLimit_; }

  private:
    std::size_t nameLimit_;
    std::size_t pathLimit_;
};

// The longest file of the track (the name and 5 bytes) may take the drive's limits exactly,
// and not one byte more.
TEST_F(SaveTrack, NameLimitsAreTheDrives) {
    const std::string pathRefusal = "The name is too long for a track this deep in its folders: "
                                    "the path of its longest file would take ";
    // pathLimitPastParent is added to the parent path's size to form the path limit.
    const struct {
        std::size_t nameLimit;
        std::size_t pathLimitPastParent;
        std::size_t nameLength;
        // A 40-byte name limit allows 35 bytes (40 − 5), so 36 is refused. A name of 27 makes the
        // longest path past the parent 27 + 1 + 27 + 5 = 60, which fits a limit of 60 but not 59.
        std::string refusal;
    } cases[] = {
        {40, 200, 35, ""},
        {40, 200, 36, "The name is too long for this file system: it takes at most 35 bytes."},
        {40, 60, 27, ""},
        {40, 59, 27,
         pathRefusal + std::to_string(parent().size() + 60) +
             " bytes, and the drive allows at most " + std::to_string(parent().size() + 59) + "."},
    };
    // Each case gets its own letter, so its old folder (olda, oldb, ...) and its new name never
    // meet another case's.
    char letter = 'a';
    for (const auto& item : cases) {
        const std::string oldName = std::string("old") + letter;
        const std::string name(item.nameLength, letter++);
        RecordingSaveView view(makeTrack(oldName, {{oldName + ".inf", "previous"}}));
        DriveWithShortLimits drive(item.nameLimit, parent().size() + item.pathLimitPastParent);
        SCOPED_TRACE(name);

        const SaveOutcome outcome = saveShown(state, drive, view, parent(), name);

        if (item.refusal.empty()) {
            EXPECT_EQ(outcome, SaveOutcome::Saved);
            EXPECT_EQ(readBytes(parent() + name + "/" + name + ".inf"), written());
        } else {
            EXPECT_EQ(outcome, SaveOutcome::Refused);
            EXPECT_EQ(view.calls().back(),
                      "refusal The track folder was not renamed and nothing was saved.\r" +
                          item.refusal);
            // A refused save leaves the old description file's bytes untouched.
            EXPECT_EQ(readBytes(parent() + oldName + "/" + oldName + ".inf"), "previous");
        }
    }
}

// A track whose files meet a taken target, the files expected after the save, and the description
// file the report should name.
struct Collision {
    std::string label;
    Files before;
    Files after;
    std::string savedFile;
    // The line that tells the user which file kept its old name.
    std::string failureLine;
};

void PrintTo(const Collision& item, std::ostream* out) {
    *out << item.label;
}

class SaveTrackCollision : public SaveTrack, public ::testing::WithParamInterface<Collision> {};

// A rename never replaces: both files keep their bytes, the other renames go on, and the report
// says which file kept its old name.
TEST_P(SaveTrackCollision, TakenTargetLeavesBothFilesAlone) {
    RecordingSaveView view(makeTrack("old", GetParam().before));

    EXPECT_EQ(saveShown(state, fs, view, parent(), "new"), SaveOutcome::Saved);

    EXPECT_EQ(contentsOf("new"), GetParam().after);
    // savedFile names the description file where it ended up: old.inf in the DescriptionFile case,
    // where its rename was blocked.
    const std::string report = "Saved " + parent() + "new/" + GetParam().savedFile +
                               "\rRenamed folder old to new\rRenamed files under new\r" +
                               GetParam().failureLine;
    EXPECT_EQ(view.calls().back(), "failure " + report);
}

// Targets count as taken in any letter case, so NEW.CAM and NEWA.bmp block new.cam and newa.bmp.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveTrackCollision,
    ::testing::Values(
        Collision{"TargetExactly",
                  {{"old.inf", "i"}, {"old.cam", "A"}, {"new.cam", "B"}, {"old.fan", "C"}},
                  {{"new.inf", writtenMark}, {"old.cam", "A"}, {"new.cam", "B"}, {"new.fan", "C"}},
                  "new.inf",
                  "Could not rename old.cam to new.cam: new.cam already exists"},
        Collision{"TargetInAnotherCase",
                  {{"old.inf", "i"}, {"old.cam", "A"}, {"NEW.CAM", "B"}, {"oldq.bmp", "C"}},
                  {{"new.inf", writtenMark}, {"old.cam", "A"}, {"NEW.CAM", "B"}, {"newq.bmp", "C"}},
                  "new.inf",
                  "Could not rename old.cam to new.cam: NEW.CAM already exists"},
        Collision{"TexturePageInAnotherCase",
                  {{"old.inf", "i"}, {"olda.bmp", "A"}, {"NEWA.bmp", "B"}},
                  {{"new.inf", writtenMark}, {"olda.bmp", "A"}, {"NEWA.bmp", "B"}},
                  "new.inf",
                  "Could not rename olda.bmp to newa.bmp: NEWA.bmp already exists"},
        // The report names the description file where it really is.
        Collision{"DescriptionFile",
                  {{"old.inf", "i"}, {"New.Inf", "B"}, {"old.cam", "C"}},
                  {{"old.inf", writtenMark}, {"New.Inf", "B"}, {"new.cam", "C"}},
                  "old.inf",
                  "Could not rename old.inf to new.inf: New.Inf already exists"}),
    [](const auto& test) { return test.param.label; });

// A name the save must refuse, and a piece of text the refusal must contain.
struct BadName {
    std::string label;
    std::string name;
    std::string reason;
};

void PrintTo(const BadName& item, std::ostream* out) {
    *out << item.label;
}

class SaveTrackBadName : public SaveTrack, public ::testing::WithParamInterface<BadName> {};

TEST_P(SaveTrackBadName, RefusedBeforeAnythingIsWrittenOrRenamed) {
    RecordingSaveView view(makeTrack("old", {{"old.inf", "previous"}, {"old.cam", "cam"}}));
    // An empty folder and a file in the parent, which the taken-name cases below collide with.
    makeTrack("Taken", {});
    writeBytes(parent() + "notes.txt", "notes");
    const auto before = snapshotTree(parent());

    EXPECT_EQ(saveShown(state, fs, view, parent(), GetParam().name), SaveOutcome::Refused);

    EXPECT_EQ(snapshotTree(parent()), before);
    // No fillFields: the Folder box keeps what was typed.
    ASSERT_EQ(view.calls().size(), 2U);
    EXPECT_EQ(view.calls()[0], "read selected");
    // rfind from position 0 tests only that the call starts with "refusal ".
    EXPECT_EQ(view.calls()[1].rfind("refusal ", 0), 0U) << view.calls()[1];
    // Only part of the refusal is checked, so the rest of its wording may change.
    EXPECT_NE(view.calls()[1].find(GetParam().reason), std::string::npos) << view.calls()[1];
}

// Device names are matched in any case, alone or before a dot, and the message shows them in
// capitals. A name longer than 250 bytes is refused even when the folder alone could take it. A
// file in the parent, not only a folder, takes a name in any case.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveTrackBadName,
    ::testing::Values(
        BadName{"Empty", "", "empty"}, BadName{"BlanksOnly", "   ", "only blanks"},
        BadName{"Slash", "a/b", "may not hold /"}, BadName{"Backslash", "a\\b", "may not hold"},
        BadName{"Nul", std::string("a\0b", 3), "may not hold"},
        BadName{"Dot", ".", "taken by the file system"},
        BadName{"DotDot", "..", "taken by the file system"},
        BadName{"TooLong", std::string(300, 'n'), "it takes at most 250 bytes."},
        // The folder could take it, but not its texture pages.
        BadName{"TooLongForTheFiles", std::string(252, 'n'), "it takes at most 250 bytes."},
        BadName{"LeadingDot", ".hidden", "may not start with a dot"},
        BadName{"LeadingDots", "...", "may not start with a dot"},
        BadName{"LessThan", "a<b", "any of < > : \" | ? *"},
        BadName{"GreaterThan", "a>b", "any of < > : \" | ? *"},
        BadName{"Colon", "C:track", "any of < > : \" | ? *"},
        BadName{"Quote", "\"quoted\"", "any of < > : \" | ? *"},
        BadName{"Bar", "a|b", "any of < > : \" | ? *"},
        BadName{"Question", "why?", "any of < > : \" | ? *"},
        BadName{"Star", "*", "any of < > : \" | ? *"}, BadName{"Tab", "a\tb", "control characters"},
        BadName{"LineEnd", "a\r\nb", "control characters"},
        BadName{"Escape", "\x1f", "control characters"},
        BadName{"TrailingBlank", "Bayside ", "end in a blank or a dot"},
        BadName{"TrailingDot", "Bayside.", "end in a blank or a dot"},
        BadName{"Console", "CON", "The name CON is taken by a device"},
        BadName{"PrinterLowerCase", "prn", "The name PRN is taken by a device"},
        BadName{"AuxBeforeADot", "Aux.track", "The name AUX is taken by a device"},
        BadName{"NulDevice", "nul.a.b", "The name NUL is taken by a device"},
        BadName{"Com1", "com1", "The name COM1 is taken by a device"},
        BadName{"Com9", "COM9.x", "The name COM9 is taken by a device"},
        BadName{"Lpt1", "LPT1", "The name LPT1 is taken by a device"},
        BadName{"Lpt9", "lPt9", "The name LPT9 is taken by a device"},
        BadName{"FolderExactly", "Taken", "Taken is already taken"},
        BadName{"FolderInAnotherCase", "TAKEN", "Taken is already taken"},
        BadName{"FileInAnotherCase", "Notes.TXT", "notes.txt is already taken"}),
    [](const auto& test) { return test.param.label; });

} // namespace
} // namespace trackloom::testing
