// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_text.h"
#include "line_texts.h"
#include "raw_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace trackloom {
namespace {

using Lines = std::vector<std::string>;

// Texts on both sides of the size that still fits inside the object.
const std::string sizes[] = {"",
                             "a",
                             "abc",
                             "abcdefg",
                             "abcdefgh",
                             std::string(15, 'x'),
                             std::string(16, 'y'),
                             std::string(1000, 'z'),
                             std::string("a\0b", 3)};

TEST(EntryTextTest, KeepsEveryByteAcrossCopyMoveAndAssignment) {
    for (const std::string& text : sizes) {
        SCOPED_TRACE(text.size());
        const EntryText original(text);
        EXPECT_EQ(original.size(), text.size());
        EXPECT_EQ(original, text);
        EXPECT_EQ(std::string(original), text);

        EntryText copy = original;
        EXPECT_EQ(copy, original);
        EntryText moved = std::move(copy);
        EXPECT_EQ(moved, text);
        EXPECT_TRUE(copy.empty());

        for (const std::string& other : sizes) {
            EntryText target(other);
            target = original;
            EXPECT_EQ(target, text);
            target = std::string_view(other);
            EXPECT_EQ(target, other);
        }
    }
}

TEST(EntryTextTest, AssignsAPartOfItself) {
    for (const std::string& text : {std::string("short text"), std::string(40, 'q') + "tail"}) {
        EntryText entry(text);
        entry = entry.view().substr(1);
        EXPECT_EQ(entry, text.substr(1));
    }
}

TEST(EntryTextTest, ComparesWithEveryKindOfText) {
    const EntryText text("FARCLIP");
    EXPECT_TRUE(text == "FARCLIP");
    EXPECT_TRUE(std::string("FARCLIP") == text);
    EXPECT_TRUE(std::string_view("FARCLIP") == text);
    EXPECT_FALSE(text == "farclip");
    EXPECT_FALSE(text == EntryText("FARCLIP2"));
}

// A pass over a long file with every kind of line end gives each line in order. An empty line
// ends in CR LF, so that it never turns the CR before it into one.
TEST(RawLinesTest, OnePassGivesEveryLineOfALongFile) {
    std::string bytes;
    Lines expected{""};
    const char* const ends[] = {"\r\n", "\r", "\n"};
    for (int i = 0; i < 300; ++i) {
        const std::string line =
            i % 7 == 0 ? "" : std::string("L").append(std::to_string(i)) + (i % 2 ? " x" : "");
        expected.push_back(line);
        bytes += line + (line.empty() ? "\r\n" : ends[i % 3]);
    }
    EXPECT_EQ(testing::lineTexts(RawLines::fromBytes(bytes)), expected);
}

} // namespace
} // namespace trackloom
