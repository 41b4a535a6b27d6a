// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_lists.h"
#include "memory_attribute_list.h"
#include "rows_equal_table.h"
#include "text_case.h"
#include "track_state.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace trackloom {
namespace {

// Writes down every row operation it is sent, in order.
class RecordingList : public AttributeList {
  public:
    // Each entry is the operation name followed by its arguments, each after a blank, so an empty
    // value leaves a trailing blank, as in "setRowValue FARCLIP ".
    std::vector<std::string> calls;

    void clearRows() override { calls.push_back("clearRows"); }
    void addRow(const std::string& key, const std::string& text) override {
        calls.push_back("addRow " + key + " " + text);
    }
    void setRowValue(const std::string& key, const std::string& value) override {
        calls.push_back("setRowValue " + key + " " + value);
    }
    void setRowValueAt(std::size_t position, const std::string& value) override {
        calls.push_back("setRowValueAt " + std::to_string(position) + " " + value);
    }
    void setRowText(const std::string& key, const std::string& text) override {
        calls.push_back("setRowText " + key + " " + text);
    }
    void setRowKey(const std::string& key, const std::string& newKey) override {
        calls.push_back("setRowKey " + key + " " + newKey);
    }
    void removeRow(const std::string& key) override { calls.push_back("removeRow " + key); }
};

class AttributeTableTest : public ::testing::Test {
  protected:
    // Lines are joined with CR LF and the table is rebuilt before the recording list is attached;
    // across three loads the list records no calls, so building and attaching send no row
    // operations.
    void load(std::vector<std::string> lines) {
        std::string bytes;
        for (const auto& line : lines) {
            bytes += line + "\r\n";
        }
        state.infLines = RawLines::fromBytes(bytes);
        state.buildEntries();
        state.setAttributeList(&list);
    }
    // Labels are returned in table order, which is file order.
    std::vector<std::string> labels() const {
        std::vector<std::string> result;
        for (const auto& entry : state.infEntries) {
            result.push_back(entry.label);
        }
        return result;
    }

    TrackState state;
    RecordingList list;
};

using Calls = std::vector<std::string>;
using Labels = std::vector<std::string>;

TEST_F(AttributeTableTest, BuildKeepsLabelledLinesInFileOrderAndReplacesEverything) {
    load({"A 1", "B 2", "C 3", "D 4"});
    // The second load replaces the first. Blank and comment-only lines give no entry, and "farclip
    // 100 ; far" splits into label, value and its comment.
    load({"", "; comment only", "farclip 100 ; far", "   ", "NAME 'x'"});
    EXPECT_EQ(state.infEntries,
              (std::vector<infEntry>{{"farclip", "100", "; far"}, {"NAME", "'x'", ""}}));
    load({"; nothing", ""});
    EXPECT_TRUE(state.infEntries.empty());
    EXPECT_EQ(state.getValue("name"), "");
    EXPECT_FALSE(state.labelExists("name"));
    EXPECT_TRUE(list.calls.empty());
}

// Lookups ignore letter case, and when a label repeats, the first entry answers.
TEST_F(AttributeTableTest, LookupsIgnoreCaseAndTakeTheFirstMatch) {
    load({"FarClip 100", "FARCLIP 200", "fogstart 5"});
    EXPECT_EQ(state.getValue("farclip"), "100");
    EXPECT_EQ(state.getValue("FARCLIP"), "100");
    EXPECT_TRUE(state.labelExists("FOGSTART"));
    EXPECT_FALSE(state.labelExists("fog"));
}

TEST_F(AttributeTableTest, SetValueChangesTheFirstMatchOnly) {
    load({"FARCLIP 100 ; keep me", "FARCLIP 200"});
    // setValue returns the label as stored, and only the first matching entry and its row change.
    EXPECT_EQ(state.setValue("farclip", "300"), "FARCLIP");
    EXPECT_EQ(state.infEntries[0], (infEntry{"FARCLIP", "300", "; keep me"}));
    EXPECT_EQ(state.infEntries[1].value, "200");
    // An empty value is still sent to the list, which records it with the trailing blank.
    state.setValue("FARCLIP", "");
    EXPECT_EQ(state.infEntries[0].value, "");
    EXPECT_EQ(list.calls, (Calls{"setRowValue FARCLIP 300", "setRowValue FARCLIP "}));
}

// The entry changed is the one getValue, the game and the command line read; it keeps the
// label as the file writes it.
TEST_F(AttributeTableTest, SetValueChangesTheEntryReadInAnyLetterCase) {
    load({"A 1", "farClip 100 ; keep me", "FARCLIP 200"});
    EXPECT_EQ(state.setValue("FARCLIP", "500"), "farClip");
    EXPECT_EQ(state.infEntries,
              (std::vector<infEntry>{
                  {"A", "1", ""}, {"farClip", "500", "; keep me"}, {"FARCLIP", "200", ""}}));
    EXPECT_EQ(state.getValue("farclip"), "500");
    EXPECT_EQ(list.calls, (Calls{"setRowValue farClip 500"}));
}

TEST_F(AttributeTableTest, SetValueKeepsALabelWithABlankAsOneEntry) {
    load({});
    // A label containing a blank is stored upper-cased as one entry, "TWO WORDS", not split at the
    // blank.
    state.setValue("two words", "v");
    EXPECT_EQ(labels(), (Labels{"TWO WORDS"}));
}

TEST_F(AttributeTableTest, RenameKeepsPlaceValueAndCommentAndKeysRowsByTheStoredLabel) {
    load({"A 1", "fogStart 2 ; c", "B 3"});
    // The new label is upper-cased, and the list addresses the row by the old stored label,
    // fogStart, first for its shown text and then for its key.
    EXPECT_EQ(state.renameLabel("FOGSTART", "newName"), "NEWNAME");
    EXPECT_EQ(state.infEntries[1], (infEntry{"NEWNAME", "2", "; c"}));
    EXPECT_EQ(labels(), (Labels{"A", "NEWNAME", "B"}));
    EXPECT_EQ(list.calls, (Calls{"setRowText fogStart NEWNAME", "setRowKey fogStart NEWNAME"}));
}

TEST_F(AttributeTableTest, RenameOfAMissingLabelAppendsTheNewLabelEmpty) {
    load({"A 1", "NEW 9"});
    state.renameLabel("missing", "new");
    // NEW already exists at index 1, and renaming a missing label onto it leaves that entry with
    // an empty value.
    EXPECT_EQ(state.infEntries[1].value, "");
    load({"A 1"});
    // The recorded calls are cleared so that only the rename's calls remain to be checked.
    list.calls.clear();
    state.renameLabel("missing", "new");
    EXPECT_EQ(state.infEntries.back(), (infEntry{"NEW", "", ""}));
    // When NEW is absent it is appended, and the list gets a row whose key and text are both NEW
    // and then an empty value.
    EXPECT_EQ(list.calls, (Calls{"addRow NEW NEW", "setRowValue NEW "}));
}

TEST_F(AttributeTableTest, DeleteRemovesTheFirstExactMatchOnly) {
    load({"A 1", "B 2", "B 3"});
    // Delete compares case exactly: "b" matches nothing and sends nothing to the list.
    state.deleteLabel("b");
    EXPECT_EQ(labels(), (Labels{"A", "B", "B"}));
    EXPECT_TRUE(list.calls.empty());
    state.deleteLabel("B");
    EXPECT_EQ(state.infEntries, (std::vector<infEntry>{{"A", "1", ""}, {"B", "3", ""}}));
    // With the first B gone, lookups reach the second one.
    EXPECT_EQ(state.getValue("b"), "3");
    EXPECT_EQ(list.calls, (Calls{"removeRow B"}));
}

TEST_F(AttributeTableTest, DeletingTheOnlyEntryThenSettingAppendsAgain) {
    load({"A 1"});
    state.deleteLabel("A");
    EXPECT_TRUE(state.infEntries.empty());
    // Setting a missing label appends it upper-cased, which the list sees as addRow followed by
    // setRowValue.
    state.setValue("a", "2");
    EXPECT_EQ(state.infEntries, (std::vector<infEntry>{{"A", "2", ""}}));
    EXPECT_EQ(list.calls, (Calls{"removeRow A", "addRow A A", "setRowValue A 2"}));
}

TEST(AttributeRowsTest, KeysCompareExactlyAndFindTheFirstRow) {
    MemoryAttributeList rows;
    rows.addRow("K", "K");
    rows.addRow("k", "k");
    rows.addRow("K", "K");
    rows.setRowValue("K", "1");
    rows.setRowValue("k", "2");
    // The three rows are K, k, K, and position 3 reaches the last of them, so positions start at
    // 1; position 4 lies past the end and changes nothing.
    rows.setRowValueAt(3, "3");
    rows.setRowValueAt(4, "ignored");
    // Only the first exact "K" goes; "k" survives because keys compare case exactly.
    rows.removeRow("K");
    EXPECT_EQ(rows.rows(), (std::vector<AttributeRow>{{"k", "k", "2"}, {"K", "K", "3"}}));
    // setRowText changes only the shown text and setRowKey only the key, and removing a missing
    // key does nothing.
    rows.setRowText("K", "shown");
    rows.setRowKey("K", "J");
    rows.removeRow("missing");
    EXPECT_EQ(rows.rows(), (std::vector<AttributeRow>{{"k", "k", "2"}, {"J", "shown", "3"}}));
}

// The rows an attribute list holds must equal the table after every operation, also when the
// table repeats labels or holds labels that differ only in case.
TEST(AttributeTableInvariantTest, RowsEqualTableAfterRandomOperations) {
    // The words include the same label in several letter cases and one with a blank, so the table
    // gets repeats and near-repeats.
    const std::vector<std::string> words = {"a",       "A",       "b",   "B",   "farclip",
                                            "FARCLIP", "FarClip", "x y", "name"};
    // A fixed seed makes every run take the same steps, so the round and step in a failure message
    // point to a repeatable case.
    std::mt19937 random(20261216);
    auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    for (int round = 0; round < 50; ++round) {
        TrackState state;
        MemoryAttributeList list;
        std::string bytes;
        for (int line = 0; line < 8; ++line) {
            bytes += pick(words) + " " + std::to_string(line) + "\r\n";
        }
        state.infLines = RawLines::fromBytes(bytes);
        state.buildEntries();
        // The list is filled from the table before it is attached, so both start equal and each
        // operation must keep them so.
        fillAttributeList(list, state.infEntries);
        state.setAttributeList(&list);
        for (int step = 0; step < 200; ++step) {
            // Each step is, with roughly equal chances, a set, a rename or a delete of a random
            // word.
            switch (random() % 3) {
            case 0:
                state.setValue(pick(words), std::to_string(step));
                break;
            case 1:
                state.renameLabel(pick(words), pick(words));
                break;
            default:
                state.deleteLabel(pick(words));
                break;
            }
            ASSERT_TRUE(rowsEqualTable(list.rows(), state.infEntries))
                << "round " << round << " step " << step;
        }
    }
}

TEST(TextCaseTest, OnlyAsciiLettersChangeCase) {
    // Non-ASCII bytes and the punctuation just outside the letter ranges keep their case.
    EXPECT_EQ(toUpperAscii("abz\xe9\xff[`{"), "ABZ\xe9\xff[`{");
    EXPECT_EQ(toLowerAscii("ABZ\xc9@"), "abz\xc9@");
    EXPECT_TRUE(equalsIgnoreCase("FarClip", "fARcLIP"));
    EXPECT_FALSE(equalsIgnoreCase("\xe9", "\xc9"));
    // Texts of different lengths are never equal, even when one begins with the other.
    EXPECT_FALSE(equalsIgnoreCase("abc", "abcd"));
}

} // namespace
} // namespace trackloom
