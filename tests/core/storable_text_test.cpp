// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_lists.h"
#include "inf_writer.h"
#include "storable_text.h"
#include "track_state.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace trackloom {
namespace {

// The entries a file holding exactly this entry reads back as.
std::vector<infEntry> writtenAndReadBack(const infEntry& entry) {
    TrackState state;
    state.infLines = RawLines::fromBytes(formatInf({entry}));
    state.buildEntries();
    return listOf(state.infEntries);
}

bool labelSurvives(const std::string& label) {
    const infEntry entry(label, "1", "");
    return writtenAndReadBack(entry) == std::vector<infEntry>{entry};
}

bool valueSurvives(const std::string& value) {
    const infEntry entry("LABEL", value, "");
    return writtenAndReadBack(entry) == std::vector<infEntry>{entry};
}

// Whatever the rule passes must come back from a saved file as the same entry; a text it lets
// through that does not would be saved as other entries.
TEST(StorableTextTest, EveryTextItPassesReadsBackUnchanged) {
    const std::string alphabet =
        std::string("aZ9 \t;\r\n\x01\x7f\x80\xa0\xe9'\"", 15) + std::string(1, '\0');
    std::mt19937 random(20261217);
    int passedLabels = 0;
    int passedValues = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 6, ' ');
        for (char& c : text) {
            c = alphabet[random() % alphabet.size()];
        }
        if (!labelRefusal(text)) {
            ++passedLabels;
            ASSERT_TRUE(labelSurvives(text)) << text;
        }
        if (!valueRefusal(text)) {
            ++passedValues;
            ASSERT_TRUE(valueSurvives(text)) << text;
        }
    }
    // The texts drawn must reach both branches, or the run proves nothing.
    EXPECT_GT(passedLabels, 1000);
    EXPECT_GT(passedValues, 1000);
}

struct TextCase {
    std::string text;
    bool label;
    bool value;
};

// What a user may type, and the texts that would come back as something else or would break
// the file for other programs (a lone line feed ends a line for most of them).
TEST(StorableTextTest, PassesOrRefusesEachText) {
    const std::vector<TextCase> cases = {
        {"FOG", true, true},
        {"caf\xe9\x80\x9f", true, true},
        {"'Toy by Bob'", false, true},
        {"1 2 3", false, true},
        {"a\tb", false, true},
        {"a=b", true, true},
        {"", false, true},
        {" a", false, false},
        {"a ", false, false},
        {"a\x01", false, false},
        {std::string("a\0b", 3), false, true},
        {"a;b", false, false},
        {";", false, false},
        {"a\rb", false, false},
        {"a\nb", false, false},
        {"a\r\nb", false, false},
    };
    for (const auto& [text, label, value] : cases) {
        EXPECT_EQ(!labelRefusal(text), label) << text;
        EXPECT_EQ(!valueRefusal(text), value) << text;
    }
}

TEST(StorableTextTest, SaysWhyATextIsRefused) {
    EXPECT_EQ(labelRefusal(""), "a label cannot be empty");
    EXPECT_EQ(labelRefusal("a b"), "a label holds no blanks or control characters");
    EXPECT_EQ(labelRefusal("a;b"), "a semicolon would start a comment");
    EXPECT_EQ(valueRefusal("a\rb"), "a line break would start a new line");
    EXPECT_EQ(valueRefusal("a;b"), "a semicolon would start a comment");
    EXPECT_EQ(valueRefusal("a "),
              "the file does not keep blanks or control characters at the start or end of a "
              "value");
}

} // namespace
} // namespace trackloom
