// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_lists.h"
#include "line_texts.h"
#include "paths.h"
#include "posix_file_system.h"
#include "temp_folder.h"
#include "track_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace trackloom {
namespace {

using testing::lineTexts;
using testing::makeFolder;
using testing::parseLine;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;
using Lines = std::vector<std::string>;

// One split case: the raw file bytes and the lines expected after the leading empty line that
// every RawLines starts with.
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
    // The line texts always begin with an empty line (the fixture below expects {"", "OLD 1"}
    // too), so the case's lines are appended after it; "a\r\nb\r\n" expects {"", "a", "b"}.
    Lines expected{""};
    expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
    const RawLines lines = RawLines::fromBytes(GetParam().bytes);
    EXPECT_EQ(lineTexts(lines), expected);
    // The reference table parses each expected line on its own and drops those with an empty
    // label, so blank lines and the leading line give no entry; EntryTable(lines) must match it
    // entry for entry and in order.
    std::vector<infEntry> entries;
    for (const std::string& line : expected) {
        if (infEntry entry = parseLine(line); !entry.label.empty()) {
            entries.push_back(entry);
        }
    }
    EXPECT_EQ(EntryTable(lines), entries);
}

// "\r\n" is one line end but "\n\r" is two, and a lone "\r" or "\n" also ends a line. In
// EmptyLinesKeepTheirPlace the ends are "\r\n", "\r", "\r\n", "\n", "\n", giving five empty lines
// before "x". The byte order mark is dropped only when it opens the file and is complete.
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

// The case's name becomes the test name's suffix, so gtest requires each name to be unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bytes, SplitLinesTest, ::testing::ValuesIn(splitCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Each test gets a fresh temporary folder holding an empty track folder Dune, plus caller state
// pre-filled with OLD 1, so a read that fails can be checked for leaving that state untouched.
class ReadTrackTest : public ::testing::Test {
  protected:
    TempFolder temp;
    PosixFileSystem fs;
    // track is built from temp, so temp must stay declared above it, because members are
    // initialised in declaration order.
    std::string track = temp / "Dune";
    RawLines lines = RawLines::fromBytes("OLD 1");
    EntryTable entries{{"OLD", "1", ""}};

    void SetUp() override { makeFolder(track); }
    // The fixture's lines and entries go to readTrack; a Loaded read replaces them, as the next
    // test checks.
    TrackRead read(const std::string& folder) { return readTrack(fs, folder, lines, entries); }
    // A read that did not load leaves what the caller held as it was.
    void expectKeptAsItWas() {
        EXPECT_EQ(lineTexts(lines), (Lines{"", "OLD 1"}));
        EXPECT_EQ(entries, (EntryTable{{"OLD", "1", ""}}));
    }
};

// The folder is Dune but the file is DUNE.INF; infPath gives the name as it is on disk.
TEST_F(ReadTrackTest, FindsTheFileWhateverTheCaseOfItsName) {
    writeBytes(track + "/DUNE.INF", "NAME x");
    const TrackRead found = read(track);
    EXPECT_EQ(found.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(found.infPath, track + "/DUNE.INF");
    EXPECT_EQ(entries, (EntryTable{{"NAME", "x", ""}}));
}

// With no exact match, DUNE.inf beats dune.INF because 'D' (0x44) sorts before 'd' (0x64). Once
// Dune.inf exists it wins, although DUNE.inf still sorts first.
TEST_F(ReadTrackTest, ExactNameWinsElseFirstInByteOrder) {
    writeBytes(track + "/dune.INF", "b");
    writeBytes(track + "/DUNE.inf", "a");
    EXPECT_EQ(read(track).infPath, track + "/DUNE.inf");
    writeBytes(track + "/Dune.inf", "exact");
    EXPECT_EQ(read(track).infPath, track + "/Dune.inf");
}

TEST_F(ReadTrackTest, LoadedGivesTheIdentityOfTheFileRead) {
    const std::string inf = track + "/Dune.inf";
    writeBytes(inf, "NAME x\r\n");
    // Both times are set to 1,000,000,000 s plus 123,456,789 ns, so the identity's time field is
    // seconds times 10^9 plus nanoseconds, 1'000'000'000'123'456'789; the 8 is the size of "NAME
    // x\r\n".
    const timespec times[2] = {{1'000'000'000, 123'456'789}, {1'000'000'000, 123'456'789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, inf.c_str(), times, 0), 0);
    struct stat info {};
    ASSERT_EQ(::stat(inf.c_str(), &info), 0);
    const TrackRead first = read(track);
    EXPECT_EQ(first.identity, (FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                                            static_cast<std::uint64_t>(info.st_ino), 8,
                                            1'000'000'000'123'456'789}));
    // A change of a nanosecond is a change.
    const timespec later[2] = {{1'000'000'000, 123'456'790}, {1'000'000'000, 123'456'790}};
    ASSERT_EQ(::utimensat(AT_FDCWD, inf.c_str(), later, 0), 0);
    EXPECT_NE(read(track).identity, first.identity);
}

// A folder named like the description file is no description file, though infPath still names it.
// In .Hidden, the file .Hidden.inf, whose name starts with a dot, is not taken.
TEST_F(ReadTrackTest, FoldersAndHiddenFilesAreNoDescriptionFile) {
    makeFolder(track + "/Dune.inf");
    const TrackRead folderOnly = read(track);
    EXPECT_EQ(folderOnly.outcome, ReadOutcome::NoDescriptionFile);
    EXPECT_EQ(folderOnly.infPath, track + "/Dune.inf");
    const std::string hidden = temp / ".Hidden";
    makeFolder(hidden);
    writeBytes(hidden + "/.Hidden.inf", "x");
    EXPECT_EQ(read(hidden).outcome, ReadOutcome::NoDescriptionFile);
    expectKeptAsItWas();
}

// reason holds the strerror text of the failing errno: ENOENT for a missing folder, ENOTDIR for a
// plain file given as the folder.
TEST_F(ReadTrackTest, AFolderThatCannotBeListedSaysWhy) {
    const TrackRead gone = read(temp / "gone");
    EXPECT_EQ(gone.outcome, ReadOutcome::FolderUnreadable);
    EXPECT_EQ(gone.reason, std::strerror(ENOENT));
    writeBytes(temp / "plain", "");
    const TrackRead file = read(temp / "plain");
    EXPECT_EQ(file.outcome, ReadOutcome::FolderUnreadable);
    EXPECT_EQ(file.reason, std::strerror(ENOTDIR));
    expectKeptAsItWas();
}

// Root reads any file whatever its mode; the first page of a process's memory cannot be read
// by anyone.
TEST_F(ReadTrackTest, AFileThatCannotBeReadSaysWhy) {
    // Through the link, the listing finds Dune.inf, so the outcome is FileUnreadable and not
    // NoDescriptionFile, and the read itself fails with EIO.
    std::filesystem::create_symlink("/proc/self/mem", track + "/Dune.inf");
    const TrackRead unreadable = read(track);
    EXPECT_EQ(unreadable.outcome, ReadOutcome::FileUnreadable);
    EXPECT_EQ(unreadable.infPath, track + "/Dune.inf");
    EXPECT_EQ(unreadable.reason, std::strerror(EIO));
    expectKeptAsItWas();
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    ReadOutcome outcome;
};

void PrintTo(const EncodingCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Deriving from ReadTrackTest gives each case the fixture's Dune folder and its OLD 1 state.
class EncodingTest : public ReadTrackTest, public ::testing::WithParamInterface<EncodingCase> {};

// UTF-16 holds a NUL in every other byte: edited as bytes it would be ruined, so it is not
// loaded at all, and the file stays as it was.
TEST_P(EncodingTest, OnlyTextOfOneByteACharacterIsLoaded) {
    writeBytes(track + "/Dune.inf", GetParam().bytes);
    const TrackRead found = read(track);
    EXPECT_EQ(found.outcome, GetParam().outcome);
    EXPECT_EQ(found.infPath, track + "/Dune.inf");
    // Only reads that were refused must leave the caller's state alone. The check after it
    // requires the file on disk to stay byte-for-byte as written in every case, loaded or not.
    if (GetParam().outcome != ReadOutcome::Loaded) {
        expectKeptAsItWas();
    }
    EXPECT_TRUE(readBytes(track + "/Dune.inf") == GetParam().bytes);
}

// The std::string(pointer, length) forms keep the embedded NUL bytes that a plain literal would
// cut short. The two UTF-16 byte order marks are refused, even alone, while "\xff\xff", a lone
// "\xff", a UTF-8 mark and an empty file all load.
INSTANTIATE_TEST_SUITE_P(
    Bytes, EncodingTest,
    ::testing::Values(EncodingCase{"Utf16LittleEndian", std::string("\xff\xfeN\0A\0\r\0\n\0", 10),
                                   ReadOutcome::NotEditableText},
                      EncodingCase{"Utf16BigEndian", std::string("\xfe\xff\0N\0A", 6),
                                   ReadOutcome::NotEditableText},
                      EncodingCase{"ByteOrderMarkAlone", "\xff\xfe", ReadOutcome::NotEditableText},
                      EncodingCase{"Windows1252ThatStartsWithY", "\xff\xff y\r\n",
                                   ReadOutcome::Loaded},
                      EncodingCase{"OneByteFF", "\xff", ReadOutcome::Loaded},
                      EncodingCase{"Utf8ByteOrderMark", "\xef\xbb\xbfNAME x", ReadOutcome::Loaded},
                      EncodingCase{"Empty", "", ReadOutcome::Loaded}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// files are created empty in Dune, which has no Dune.inf; other is the .inf expected to be offered
// instead, or nullopt for none.
struct OtherFileCase {
    const char* name;
    std::vector<std::string> files;
    std::optional<std::string> other;
};

void PrintTo(const OtherFileCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class OtherDescriptionFileTest : public ReadTrackTest,
                                 public ::testing::WithParamInterface<OtherFileCase> {};

// By the cases, another .inf is named only when it is the single visible .inf and some track file
// shares its name in any letter case: Old.cam, olda.bmp and "Old.w -" count, but Old.txt or files
// of another name do not. A second .inf or an empty folder gives nothing, and dot files are
// ignored.
TEST_P(OtherDescriptionFileTest, NamesTheOneOtherWhoseTrackFilesAreThere) {
    for (const std::string& file : GetParam().files) {
        writeBytes(track + "/" + file, "");
    }
    const TrackRead found = read(track);
    EXPECT_EQ(found.outcome, ReadOutcome::NoDescriptionFile);
    EXPECT_EQ(found.otherDescriptionFile, GetParam().other);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, OtherDescriptionFileTest,
    ::testing::Values(
        OtherFileCase{"CopiedFolder", {"Old.inf", "Old.cam", "x.txt"}, "Old.inf"},
        OtherFileCase{"AnyLetterCase", {"OLD.INF", "olda.bmp"}, "OLD.INF"},
        OtherFileCase{"DashFileOfW", {"Old.inf", "Old.w -"}, "Old.inf"},
        OtherFileCase{"NoOtherTrackFile", {"Old.inf", "Old.txt"}, std::nullopt},
        OtherFileCase{"TrackFilesOfAnotherName", {"Old.inf", "Other.cam"}, std::nullopt},
        OtherFileCase{
            "TwoDescriptionFiles", {"Old.inf", "Old.cam", "New.inf", "New.cam"}, std::nullopt},
        OtherFileCase{"HiddenOnesDoNotCount",
                      {"Old.inf", "Old.cam", ".Hidden.inf", ".Hidden.cam"},
                      "Old.inf"},
        OtherFileCase{"EmptyFolder", {}, std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// anotherName is the other track name found; filesOfAnotherName lists its files in byte order, so
// Harbour.cam comes before harbourz.BMP because 'H' sorts before 'h'.
struct AnotherNameCase {
    const char* name;
    std::vector<std::string> files;
    std::optional<std::string> anotherName;
    std::vector<std::string> filesOfAnotherName;
};

void PrintTo(const AnotherNameCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class AnotherNameTest : public ReadTrackTest,
                        public ::testing::WithParamInterface<AnotherNameCase> {};

// The folder Dune holds track files named after another track, all or some of them.
TEST_P(AnotherNameTest, NamesTheFilesOfTheOneOtherName) {
    // Every file is created empty in Dune; only names matter here.
    for (const std::string& file : GetParam().files) {
        writeBytes(track + "/" + file, "");
    }
    const TrackRead found = read(track);
    EXPECT_EQ(found.anotherName, GetParam().anotherName);
    EXPECT_EQ(found.filesOfAnotherName, GetParam().filesOfAnotherName);
}

// Without Dune.inf, the other name's .inf decides, so Harbour wins and Pier.cam is left out. With
// Dune.inf present, the files of one other name are reported. Two other names, a second .inf, no
// .inf at all, Dune's own name in another case, or a dot file give none.
INSTANTIATE_TEST_SUITE_P(
    Folders, AnotherNameTest,
    ::testing::Values(
        AnotherNameCase{"RenamedInAFileManager",
                        {"Harbour.inf", "Harbour.cam", "harbourz.BMP", "notes.txt"},
                        "Harbour",
                        {"Harbour.cam", "Harbour.inf", "harbourz.BMP"}},
        AnotherNameCase{"StoppedPartWay",
                        {"Dune.inf", "Dune.cam", "Harbour.pan", "Harbour.w -"},
                        "Harbour",
                        {"Harbour.pan", "Harbour.w -"}},
        AnotherNameCase{"ItsDescriptionFileDecides",
                        {"Harbour.inf", "Harbour.cam", "Pier.cam"},
                        "Harbour",
                        {"Harbour.cam", "Harbour.inf"}},
        AnotherNameCase{"TwoOtherNames", {"Dune.inf", "Harbour.w", "Pier.w"}, std::nullopt, {}},
        // The finish file comes before the description file in a rename: it was passed over.
        AnotherNameCase{"PassedOverBeforeTheDescriptionFile",
                        {"Dune.inf", "Dune.cam", "Harbour.fin", "Harbour.w"},
                        "Harbour",
                        {"Harbour.fin", "Harbour.w"}},
        AnotherNameCase{
            "SecondDescriptionFile", {"Dune.inf", "Harbour.inf", "Harbour.w"}, std::nullopt, {}},
        AnotherNameCase{"NoTrackHere", {"Harbour.cam", "Harbour.w"}, std::nullopt, {}},
        AnotherNameCase{"OwnNameInAnotherCase", {"Dune.inf", "DUNE.cam"}, std::nullopt, {}},
        AnotherNameCase{"HiddenFile", {"Dune.inf", ".Harbour.cam"}, std::nullopt, {}},
        AnotherNameCase{"AllOwn", {"Dune.inf", "Dune.cam", "Dunea.bmp"}, std::nullopt, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Records what the reader asks of the window, and what the table held at each moment.
class RecordingView : public TrackView {
  public:
    // The view keeps a reference to the state, so it must not outlive it, and each fillFields call
    // reads the state as it is at that moment.
    explicit RecordingView(TrackState& state) : state_(state) {}
    std::vector<std::string> calls;

    void enableEditing(bool enabled) override { calls.push_back(enabled ? "enable" : "disable"); }
    // "fill 2 loading" means that, at the time of the fill, the table already held 2 entries and
    // the loading flag was still set.
    void fillFields() override {
        calls.push_back("fill " + std::to_string(state_.infEntries.size()) +
                        (state_.loading ? " loading" : ""));
    }
    void clearFields() override { calls.push_back("clear"); }
    void readFailed(const TrackRead& read) override {
        calls.push_back("failed " + read.infPath + ": " + read.reason);
    }

  private:
    TrackState& state_;
};

// view is built from state, so state must stay declared above it.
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
    // Of the four raw lines, the header comment and the empty line give no entry, while "; far"
    // stays with FARCLIP as its comment, so the table gets 2 entries.
    writeBytes(track + "/dune.inf", "; header\r\nNAME 'Dune'\r\n\r\nFARCLIP 9000 ; far");
    EXPECT_EQ(loadTrack(state, fs, view, track).outcome, ReadOutcome::Loaded);
    EXPECT_EQ(lineTexts(state.infLines),
              (Lines{"", "; header", "NAME 'Dune'", "", "FARCLIP 9000 ; far"}));
    EXPECT_EQ(state.infEntries,
              (std::vector<infEntry>{{"NAME", "'Dune'", ""}, {"FARCLIP", "9000", "; far"}}));
    // Editing is enabled before the fill, the fill happens while loading is set, and loading is
    // cleared once loadTrack returns.
    EXPECT_EQ(view.calls, (Lines{"enable", "fill 2 loading"}));
    EXPECT_FALSE(state.loading);
}

TEST_F(LoadTrackTest, EmptyFileGivesOnlyTheLeadingEmptyLineAndAnEmptyTable) {
    const std::string track = temp / "Empty";
    makeFolder(track);
    writeBytes(track + "/Empty.inf", "");
    // The stale entry must be dropped even though the file gives none.
    state.infEntries = {{"OLD", "1", ""}};
    EXPECT_EQ(loadTrack(state, fs, view, track).outcome, ReadOutcome::Loaded);
    EXPECT_EQ(lineTexts(state.infLines), (Lines{""}));
    EXPECT_TRUE(state.infEntries.empty());
    EXPECT_EQ(view.calls, (Lines{"enable", "fill 0 loading"}));
}

TEST_F(LoadTrackTest, FolderWithoutDescriptionFileEmptiesPagesAndKeepsTheTable) {
    state.infEntries = {{"OLD", "1", ""}};
    state.infLines = RawLines::fromBytes("OLD 1");
    // temp holds no .inf, so the view is cleared and disabled while both the lines and the table
    // are kept.
    EXPECT_EQ(loadTrack(state, fs, view, temp.path()).outcome, ReadOutcome::NoDescriptionFile);
    EXPECT_EQ(view.calls, (Lines{"clear", "disable"}));
    EXPECT_EQ(lineTexts(state.infLines), (Lines{"", "OLD 1"}));
    EXPECT_EQ(state.infEntries.size(), 1u);
}

// A file system whose listing shows a description file that cannot be read.
class UnreadableFileSystem : public PosixFileSystem {
  public:
    // Each folder passed to listFolder, in call order.
    std::vector<std::string> listed;
    FolderListing listFolder(const std::string& folder) override {
        listed.push_back(folder);
        // For a folder named Dune, Dune.inf is the match; the root, whose name part is empty,
        // matches ".inf", as TheRootLooksForADotInfFile expects.
        return std::vector<FolderEntry>{{".inf", EntryKind::File, false},
                                        {"Dune.inf", EntryKind::File, false}};
    }
    // Every read fails with this reason, whatever the path.
    FsStatus readFile(const std::string&, FileBytes&, FileIdentity&) override {
        return FsStatus::failure("Input/output error");
    }
};

// Unlike the NoDescriptionFile case, a failed read also resets the lines to the single leading
// empty line and empties the table, after enabling, reporting, clearing and disabling in that
// order.
TEST_F(LoadTrackTest, ReadFailureIsReportedAndLeavesNothingOfThePreviousTrack) {
    UnreadableFileSystem unreadable;
    state.infEntries = {{"OLD", "1", ""}};
    EXPECT_EQ(loadTrack(state, unreadable, view, "/tracks/Dune").outcome,
              ReadOutcome::FileUnreadable);
    EXPECT_EQ(view.calls, (Lines{"enable", "failed /tracks/Dune/Dune.inf: Input/output error",
                                 "clear", "disable"}));
    EXPECT_TRUE(state.infEntries.empty());
    EXPECT_EQ(lineTexts(state.infLines), (Lines{""}));
    EXPECT_FALSE(state.loading);
}

TEST_F(LoadTrackTest, TheRootLooksForADotInfFile) {
    UnreadableFileSystem unreadable;
    loadTrack(state, unreadable, view, "/");
    // The folder "/" joined with "/" gives "//", so both the listing and the reported path carry
    // the doubled slash.
    EXPECT_EQ(unreadable.listed, (Lines{"//"}));
    EXPECT_EQ(view.calls.at(1), "failed //.inf: Input/output error");
}

TEST_F(LoadTrackTest, AMillionLinesReadAndBuild) {
    const std::string track = temp / "Big";
    makeFolder(track);
    std::string bytes;
    // Each line is "L<i> <i>\r\n", such as "L5 5", so the last entry is L999999 with value 999999.
    for (int i = 0; i < 1'000'000; ++i) {
        bytes.append("L")
            .append(std::to_string(i))
            .append(" ")
            .append(std::to_string(i))
            .append("\r\n");
    }
    writeBytes(track + "/Big.inf", bytes);
    ASSERT_EQ(loadTrack(state, fs, view, track).outcome, ReadOutcome::Loaded);
    ASSERT_EQ(state.infEntries.size(), 1'000'000u);
    EXPECT_EQ(state.infEntries.back(), (infEntry{"L999999", "999999", ""}));
    // Labels run from L0 to L999999 and only L999999 can match "l999999", so getValue found it
    // ignoring letter case.
    EXPECT_EQ(state.getValue("l999999"), "999999");
}

} // namespace
} // namespace trackloom
