// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_lists.h"
#include "entry_table.h"
#include "track_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trackloom {
namespace {

using Entries = std::vector<infEntry>;

TrackState readBytes(const std::string& bytes) {
    TrackState state;
    state.infLines = RawLines::fromBytes(bytes);
    state.buildEntries();
    return state;
}

// The table finds a label without the line's end; it must be the label the grammar gives.
TEST(EntryTableTest, LabelFoundWithoutTheLineEndIsTheGrammarsLabel) {
    const std::string lines[] = {"",
                                 "   ",
                                 "; only a comment",
                                 " \x01;x",
                                 "NAME 'Dune'",
                                 "\t\f FARCLIP\t\t9000 ; far",
                                 "A\x01 B",
                                 "A\x01\tB",
                                 "L;x",
                                 "\xe9t\xe9 1",
                                 std::string("NUL\0IN 1", 8)};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::string_view expected = splitLine(line).label;
        EXPECT_EQ(leadingLabel(line), expected);
        EXPECT_EQ(leadingLabel(line + "\r\nNEXT 2"), expected);
        EXPECT_EQ(leadingLabel(line + "\rNEXT 2"), expected);
        EXPECT_EQ(leadingLabel(line + "\nNEXT 2"), expected);
    }
}

TEST(EntryTableTest, ReadsEveryLabelledLineInFileOrder) {
    const TrackState state = readBytes("; head\r\n\r\nNAME 'Dune'\rFARCLIP 9000 ; far\r\n  \r\nX");
    EXPECT_EQ(state.infEntries,
              (Entries{{"NAME", "'Dune'", ""}, {"FARCLIP", "9000", "; far"}, {"X", "", ""}}));
    EXPECT_EQ(state.infEntries.label(1), "FARCLIP");
    EXPECT_EQ(state.infEntries.parts(1).comment, "; far");
}

// A copy of the table, or an entry taken from it, stays whole after the next file is read.
TEST(EntryTableTest, CopiesOutliveTheNextRead) {
    TrackState state = readBytes("NAME 'Dune'\r\nFARCLIP 9000 ; far\r\n");
    const EntryTable before = state.infEntries;
    const infEntry first = state.infEntries[0];
    state.infLines = RawLines::fromBytes("OTHER 1\r\n");
    state.buildEntries();
    EXPECT_EQ(state.infEntries, (Entries{{"OTHER", "1", ""}}));
    EXPECT_EQ(before, (Entries{{"NAME", "'Dune'", ""}, {"FARCLIP", "9000", "; far"}}));
    EXPECT_EQ(first, (infEntry{"NAME", "'Dune'", ""}));
}

// An edited entry keeps its own texts; the entries around it still read from the file's bytes.
TEST(EntryTableTest, EditsAddsAndDeletesKeepTheOtherEntries) {
    TrackState state = readBytes("A 1 ; one\r\nB 2\r\nC 3\r\n");
    state.setValue("b", "twenty");
    state.renameLabel("a", "first");
    state.setValue("d", "4");
    state.deleteLabel("C");
    const EntryTable copy = state.infEntries;
    state.infLines = RawLines();
    state.buildEntries();
    EXPECT_EQ(copy, (Entries{{"FIRST", "1", "; one"}, {"B", "twenty", ""}, {"D", "4", ""}}));
    EXPECT_EQ(state.infEntries, Entries{});
}

} // namespace
} // namespace trackloom
