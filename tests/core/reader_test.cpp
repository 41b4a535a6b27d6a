#include "line_texts.h"
#include "paths.h"
#include "posix_file_system.h"
#include "temp_folder.h"
#include "track_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trackloom {
namespace {

using testing::lineTexts;
using testing::makeFolder;
using testing::TempFolder;
using testing::writeBytes;
using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SplitCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

// The table takes the same lines as the pass over them, each split by the grammar.
TEST_P(SplitLinesTest, EndsLinesAtEveryKindOfLineEnd) {
    Lines expected{""};
    expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
    const RawLines lines = RawLines::fromBytes(GetParam().bytes);
    EXPECT_EQ(lineTexts(lines), expected);
    std::vector<infEntry> entries;
    for (const std::string& line : expected) {
        if (infEntry entry = parseLine(line); !entry.label.empty()) {
            entries.push_back(entry);
        }
    }
    EXPECT_EQ(EntryTable(lines), entries);
}

const SplitCase splitCases[] = {
    {"EmptyFileHasNoLines", "", {}},
    {"CarriageReturnLineFeed", "a\r\nb\r\n", {"a", "b"}},
    {"CarriageReturnAlone", "a\rb\r", {"a", "b"}},
    {"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
    {"LineFeedAlone", "a 1\nb 2\n", {"a 1", "b 2"}},
    {"MixedLineEnds", "a 1\r\nb 2\nc 3\rd 4", {"a 1", "b 2", "c 3", "d 4"}},
    {"EmptyLinesKeepTheirPlace", "\r\n\r\r\n\n\nx", {"", "", "", "", "", "x"}},
    {"LineFeedThenCarriageReturnAreTwoEnds", "a\n\rb", {"a", "", "b"}},
    {"CarriageReturnThenTwoLineFeeds", "a\r\n\nb", {"a", "", "b"}},
    {"SingleCarriageReturn", "\r", {""}},
    {"SingleLineFeed", "\n", {""}},
    {"ByteOrderMarkIsNoPartOfTheFirstLabel", "\xef\xbb\xbfNAME 'x'\r\nA 1", {"NAME 'x'", "A 1"}},
    {"ByteOrderMarkAlone", "\xef\xbb\xbf", {}},
    {"ByteOrderMarkBeforeALineEnd", "\xef\xbb\xbf\nA 1", {"", "A 1"}},
    {"ByteOrderMarkLaterIsOrdinary",
     "A 1\n\xef\xbb\xbf"
     "B 2",
     {"A 1", "\xef\xbb\xbf"
             "B 2"}},
    {"PartOfAByteOrderMarkIsOrdinary",
     "\xef\xbb"
     "A 1",
     {"\xef\xbb"
      "A 1"}},
};

INSTANTIATE_TEST_SUITE_P(Bytes, SplitLinesTest, ::testing::ValuesIn(splitCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class InfExistsTest : public ::testing::Test {
  protected:
    TempFolder temp;
    PosixFileSystem fs;
    std::string track = temp / "Dune";
    void SetUp() override { makeFolder(track); }
};

TEST_F(InfExistsTest, FindsTheFileWhateverTheCaseOfItsName) {
    writeBytes(track + "/DUNE.INF", "x");
    EXPECT_TRUE(infExists(fs, infPathOf(track)));
    EXPECT_EQ(findFileIgnoringCase(fs, infPathOf(track)), track + "/DUNE.INF");
}

TEST_F(InfExistsTest, ExactNameWinsElseFirstInByteOrder) {
    writeBytes(track + "/dune.INF", "b");
    writeBytes(track + "/DUNE.inf", "a");
    EXPECT_EQ(findFileIgnoringCase(fs, infPathOf(track)), track + "/DUNE.inf");
    writeBytes(track + "/Dune.inf", "exact");
    EXPECT_EQ(findFileIgnoringCase(fs, infPathOf(track)), track + "/Dune.inf");
}

TEST_F(InfExistsTest, FoldersHiddenFilesAndMissingFoldersDoNotCount) {
    makeFolder(track + "/Dune.inf");
    EXPECT_FALSE(infExists(fs, infPathOf(track)));
    const std::string hidden = temp / ".Hidden";
    makeFolder(hidden);
    writeBytes(hidden + "/.Hidden.inf", "x");
    EXPECT_FALSE(infExists(fs, infPathOf(hidden)));
    EXPECT_FALSE(infExists(fs, infPathOf(temp / "gone")));
}

// Records what the reader asks of the window, and what the table held at each moment.
class RecordingView : public TrackView {
  public:
    explicit RecordingView(TrackState& state) : state_(state) {}
    std::vector<std::string> calls;

    void enableEditing(bool enabled) override { calls.push_back(enabled ? "enable" : "disable"); }
    void fillFields() override {
        calls.push_back("fill " + std::to_string(state_.infEntries.size()) +
                        (state_.loading ? " loading" : ""));
    }
    void clearFields() override { calls.push_back("clear"); }
    void readFailed(const std::string& path, const std::string& reason) override {
        calls.push_back("failed " + path + ": " + reason);
    }

  private:
    TrackState& state_;
};

class LoadTrackTest : public ::testing::Test {
  protected:
    TempFolder temp;
    PosixFileSystem fs;
    TrackState state;
    RecordingView view{state};
};

TEST_F(LoadTrackTest, ReadsLinesBuildsTheTableAndFillsThePages) {
    const std::string track = temp / "Dune";
    makeFolder(track);
    writeBytes(track + "/dune.inf", "; header\r\nNAME 'Dune'\r\n\r\nFARCLIP 9000 ; far");
    EXPECT_EQ(loadTrack(state, fs, view, track), LoadOutcome::Loaded);
    EXPECT_EQ(lineTexts(state.infLines),
              (Lines{"", "; header", "NAME 'Dune'", "", "FARCLIP 9000 ; far"}));
    EXPECT_EQ(state.infEntries,
              (std::vector<infEntry>{{"NAME", "'Dune'", ""}, {"FARCLIP", "9000", "; far"}}));
    EXPECT_EQ(view.calls, (Lines{"enable", "fill 2 loading"}));
    EXPECT_FALSE(state.loading);
}

TEST_F(LoadTrackTest, EmptyFileGivesOnlyTheLeadingEmptyLineAndAnEmptyTable) {
    const std::string track = temp / "Empty";
    makeFolder(track);
    writeBytes(track + "/Empty.inf", "");
    state.infEntries = {{"OLD", "1", ""}};
    EXPECT_EQ(loadTrack(state, fs, view, track), LoadOutcome::Loaded);
    EXPECT_EQ(lineTexts(state.infLines), (Lines{""}));
    EXPECT_TRUE(state.infEntries.empty());
    EXPECT_EQ(view.calls, (Lines{"enable", "fill 0 loading"}));
}

TEST_F(LoadTrackTest, FolderWithoutDescriptionFileEmptiesPagesAndKeepsTheTable) {
    state.infEntries = {{"OLD", "1", ""}};
    state.infLines = RawLines::fromBytes("OLD 1");
    EXPECT_EQ(loadTrack(state, fs, view, temp.path()), LoadOutcome::NoDescriptionFile);
    EXPECT_EQ(view.calls, (Lines{"clear", "disable"}));
    EXPECT_EQ(lineTexts(state.infLines), (Lines{"", "OLD 1"}));
    EXPECT_EQ(state.infEntries.size(), 1u);
}

// A file system whose listing shows a description file that cannot be read.
class UnreadableFileSystem : public PosixFileSystem {
  public:
    std::vector<std::string> listed;
    std::optional<std::vector<FolderEntry>> listFolder(const std::string& folder) override {
        listed.push_back(folder);
        return std::vector<FolderEntry>{{".inf", EntryKind::File, false},
                                        {"Dune.inf", EntryKind::File, false}};
    }
    FsStatus readFile(const std::string&, FileBytes&) override {
        return FsStatus::failure("Input/output error");
    }
};

TEST_F(LoadTrackTest, ReadFailureIsReportedAndLeavesNothingOfThePreviousTrack) {
    UnreadableFileSystem unreadable;
    state.infEntries = {{"OLD", "1", ""}};
    EXPECT_EQ(loadTrack(state, unreadable, view, "/tracks/Dune"), LoadOutcome::ReadFailed);
    EXPECT_EQ(view.calls, (Lines{"enable", "failed /tracks/Dune/Dune.inf: Input/output error",
                                 "clear", "disable"}));
    EXPECT_TRUE(state.infEntries.empty());
    EXPECT_EQ(lineTexts(state.infLines), (Lines{""}));
    EXPECT_FALSE(state.loading);
}

TEST_F(LoadTrackTest, TheRootLooksForADotInfFile) {
    UnreadableFileSystem unreadable;
    loadTrack(state, unreadable, view, "/");
    EXPECT_EQ(unreadable.listed, (Lines{"//"}));
    EXPECT_EQ(view.calls.at(1), "failed //.inf: Input/output error");
}

TEST_F(LoadTrackTest, AMillionLinesReadAndBuild) {
    const std::string track = temp / "Big";
    makeFolder(track);
    std::string bytes;
    for (int i = 0; i < 1'000'000; ++i) {
        bytes.append("L")
            .append(std::to_string(i))
            .append(" ")
            .append(std::to_string(i))
            .append("\r\n");
    }
    writeBytes(track + "/Big.inf", bytes);
    ASSERT_EQ(loadTrack(state, fs, view, track), LoadOutcome::Loaded);
    ASSERT_EQ(state.infEntries.size(), 1'000'000u);
    EXPECT_EQ(state.infEntries.back(), (infEntry{"L999999", "999999", ""}));
    EXPECT_EQ(state.getValue("l999999"), "999999");
}

} // namespace
} // namespace trackloom
