// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_lists.h"
#include "inf_writer.h"
#include "posix_file_system.h"
#include "temp_folder.h"
#include "track_reader.h"
#include "track_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace trackloom {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Every formatted file begins with these four CRLF-ended lines, so each expected text below is
// header plus its lines.
const std::string header = ";----------------------------\r\n"
                           "; Dustwing .INF file structure\r\n"
                           ";----------------------------\r\n"
                           "\r\n";

// entry is a label, value and comment fed to formatInf on its own; line is the one line expected
// after the header, without its CRLF.
struct ColumnCase {
    const char* name;
    infEntry entry;
    std::string line;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ColumnCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class WriterColumnTest : public ::testing::TestWithParam<ColumnCase> {};

// A one-entry table isolates the spacing of a single line.
TEST_P(WriterColumnTest, SetsValueAndCommentOffByTabRuns) {
    EXPECT_EQ(formatInf({GetParam().entry}), header + GetParam().line + "\r\n");
}

// Label lengths on both sides of 8 and 16, plus one far past them.
const std::string l7(7, 'a'), l8(8, 'b'), l15(15, 'c'), l16(16, 'd'), l30(30, 'e');

// A label under 8 characters gets two tabs and any longer label one, even at 16 or 30. Length
// counts label, tabs and value, each tab as one character: Length7 is "ABCD", two tabs and "1".
// The tabs before the comment shrink as that length grows: five at 7, three at 16, one at 39. At
// 40 or more none are left and the comment follows the value directly. An empty value with no
// comment still keeps the label's two tabs.
const ColumnCase columnCases[] = {
    {"Label7", {l7, "v", ""}, l7 + "\t\tv"},
    {"Label8", {l8, "v", ""}, l8 + "\tv"},
    {"Label15", {l15, "v", ""}, l15 + "\tv"},
    {"Label16StillGetsOneTab", {l16, "v", ""}, l16 + "\tv"},
    {"Label30StillGetsOneTab", {l30, "v", ""}, l30 + "\tv"},
    {"EmptyValueNoComment", {"NAME", "", ""}, "NAME\t\t"},
    {"EmptyValueWithComment", {"NAME", "", ";c"}, "NAME\t\t\t\t\t\t\t;c"},
    {"Length7", {"ABCD", "1", ";c"}, "ABCD\t\t1\t\t\t\t\t;c"},
    {"Length16",
     {"ABCD", std::string(10, 'v'), ";c"},
     "ABCD\t\t" + std::string(10, 'v') + "\t\t\t;c"},
    {"Length39", {l7, std::string(30, 'v'), ";c"}, l7 + "\t\t" + std::string(30, 'v') + "\t;c"},
    {"Length40", {l7, std::string(31, 'v'), ";c"}, l7 + "\t\t" + std::string(31, 'v') + ";c"},
    {"Length47", {l8, std::string(38, 'v'), ";c"}, l8 + "\t" + std::string(38, 'v') + ";c"},
    {"Length60", {l30, std::string(29, 'v'), ";c"}, l30 + "\t" + std::string(29, 'v') + ";c"},
    {"TabInsideValueCountsAsOne", {"A", "1\t2", ";c"}, "A\t\t1\t2\t\t\t\t\t;c"},
};

// Each row's name field becomes the suffix of its generated test's name.
INSTANTIATE_TEST_SUITE_P(Entries, WriterColumnTest, ::testing::ValuesIn(columnCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(WriterTest, EmptyTableWritesTheHeaderOnly) {
    EXPECT_EQ(formatInf({}), header);
}

// Entries keep the table's order and are not sorted: "B" stays before "a".
TEST(WriterTest, EntriesFollowInTableOrder) {
    EXPECT_EQ(formatInf({{"B", "2", ""}, {"a", "1", "; x"}}),
              header + "B\t\t2\r\na\t\t1\t\t\t\t\t; x\r\n");
}

// Any entry the grammar can produce must come back unchanged through a write and a read.
TEST(WriterTest, WrittenEntriesReadBackUnchanged) {
    // A fixed seed makes the 300 rounds the same on every run, so a round number in a failure can
    // be found again.
    std::mt19937 random(7);
    // The NUL is appended on its own because a std::string built from a char pointer stops at the
    // first NUL. The alphabet then has 14 symbols: letters, a digit, ';', both quotes, space, tab,
    // control bytes and bytes above 0x7F.
    const std::string alphabet =
        std::string("aZ9;'\" \t\x01\x1f\x7f\x80\xff", 13) + std::string(1, '\0');
    for (int round = 0; round < 300; ++round) {
        TrackState state;
        std::string bytes;
        for (int line = 0; line < 20; ++line) {
            std::string text;
            // Each of the 20 lines gets 0 to 69 random bytes, then a CRLF.
            const auto length = random() % 70;
            for (std::size_t i = 0; i < length; ++i) {
                text += alphabet[random() % alphabet.size()];
            }
            bytes += text + "\r\n";
        }
        // The random bytes take the same path a file's bytes do: split into raw lines, then turned
        // into entries.
        state.infLines = RawLines::fromBytes(bytes);
        state.buildEntries();
        const std::string written = formatInf(state.infEntries);
        TrackState readBack;
        readBack.infLines = RawLines::fromBytes(written);
        readBack.buildEntries();
        // The entries read back from the written text must equal the ones parsed from the random
        // bytes. Writing those again must give the very same bytes, so one pass through the writer
        // settles the format.
        ASSERT_EQ(readBack.infEntries, state.infEntries) << "round " << round;
        ASSERT_EQ(formatInf(readBack.infEntries), written) << "round " << round;
    }
}

class WriteInfTest : public ::testing::Test {
  protected:
    TempFolder temp;
    PosixFileSystem fs;
    // One entry without a comment and one with.
    const EntryTable entries{{"NAME", "'Dune'", ""}, {"FARCLIP", "9000", "; far"}};
};

TEST_F(WriteInfTest, ReplacesTheFileAndWritesTheSameBytesTwice) {
    const std::string path = temp / "Dune.inf";
    // The old content is longer than the new, so any stale tail left past the new end would show
    // in the comparison.
    writeBytes(path, "OLD CONTENT THAT IS LONGER THAN THE NEW ONE BY FAR, SURELY IT IS\r\n");
    ASSERT_TRUE(writeInf(entries, fs, path).ok);
    const std::string first = readBytes(path);
    EXPECT_EQ(first, formatInf(entries));
    ASSERT_TRUE(writeInf(entries, fs, path).ok);
    EXPECT_EQ(readBytes(path), first);
    // Only one file remains in the folder after two writes; nothing used on the way stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

TEST_F(WriteInfTest, AFolderInTheFilesPlaceFailsAndLeavesNoTemporaryFile) {
    const std::string path = temp / "Dune.inf";
    // A folder standing where the file should go makes the write fail.
    std::filesystem::create_directory(path);
    const FsStatus status = writeInf(entries, fs, path);
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.reason.find("directory"), std::string::npos) << status.reason;
    // Still one entry, the folder itself, so a failed write leaves nothing else behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

TEST_F(WriteInfTest, AMissingFolderFailsWithTheSystemsReason) {
    const FsStatus status = writeInf(entries, fs, temp / "gone/Dune.inf");
    EXPECT_FALSE(status.ok);
    // The reason is compared exactly with the system's text for a missing parent folder.
    EXPECT_EQ(status.reason, "No such file or directory");
}

TEST_F(WriteInfTest, AMillionEntriesWrite) {
    const EntryTable many = tableOf(std::vector<infEntry>(1'000'000, {"LABEL", "12345", "; c"}));
    const std::string path = temp / "Big.inf";
    ASSERT_TRUE(writeInf(many, fs, path).ok);
    // Each line is 21 bytes: "LABEL" 5, two tabs, "12345" 5, four tabs, "; c" 3 and CRLF 2.
    EXPECT_EQ(std::filesystem::file_size(path), header.size() + 1'000'000u * 21u);
}

} // namespace
} // namespace trackloom
