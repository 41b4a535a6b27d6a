// SPDX-License-Identifier: GPL-3.0-or-later
#include "inf_entry.h"
#include "line_texts.h"

#include <gtest/gtest.h>

namespace trackloom {
namespace {

// A named line text and the entry parseLine must give for it.
struct LineCase {
    const char* name;
    std::string line;
    infEntry expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LineCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

using trackloom::testing::parseLine;

// Each case in lineCases runs through both tests below.
class ParseLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseLineTest, SplitsIntoLabelValueAndComment) {
    EXPECT_EQ(parseLine(GetParam().line), GetParam().expected);
}

// Where a line lies in a file's bytes, its parts and its label are found without its end being
// looked for first: the next line, after a CR, LF or CR LF, must not leak into them.
TEST_P(ParseLineTest, SplitsInPlaceUpToTheLineEnd) {
    const infEntry& expected = GetParam().expected;
    // The tails are: no end, a lone CR, a lone LF, and each of CR, LF and CR LF followed by a next
    // line. That next line's blank and semicolon would alter the value and comment if they leaked
    // in.
    for (const std::string& after :
         {std::string(), std::string("\r"), std::string("\rNEXT x ;y"), std::string("\n"),
          std::string("\nNEXT x ;y"), std::string("\r\nNEXT x ;y")}) {
        const std::string bytes = GetParam().line + after;
        // splitLineAt is given the end of the whole buffer, not of the line, so it must stop at
        // the first CR or LF by itself.
        const LineParts parts = splitLineAt(bytes.data(), bytes.data() + bytes.size());
        EXPECT_EQ(parts.label, expected.label) << "followed by " << ::testing::PrintToString(after);
        EXPECT_EQ(parts.value, expected.value) << "followed by " << ::testing::PrintToString(after);
        EXPECT_EQ(parts.comment, expected.comment)
            << "followed by " << ::testing::PrintToString(after);
        EXPECT_EQ(leadingLabel(bytes), expected.label);
    }
}

// The first blank or tab ends the label, whichever comes first, and the rest of that line is
// trimmed into the value. The first semicolon starts the comment, even inside quotes. Other low
// bytes such as \f or NUL do not separate, but they are trimmed at ends. For example, "LABEL\f
// value" gives the label LABEL. Bytes above 127, 0xA0 among them, are ordinary.
const LineCase lineCases[] = {
    {"Empty", "", {}},
    {"OnlyLowCharacters", std::string(" \t\f\v\x01 \x1f", 7), {}},
    {"NulBytesAreLowButDoNotSeparate",
     std::string("\0LABEL\0value\0", 13),
     {std::string("LABEL\0value", 11), "", ""}},
    {"CommentOnly", "   ; just a note  \t", {"", "", "; just a note"}},
    {"SingleWord", "FARCLIP", {"FARCLIP", "", ""}},
    {"SingleWordWithComment", "FARCLIP;far", {"FARCLIP", "", ";far"}},
    {"BlankSeparator", "NAME 'Toy World'", {"NAME", "'Toy World'", ""}},
    {"TabFirstKeepsBlankInValue", "NAME\tToy World", {"NAME", "Toy World", ""}},
    {"BlankFirstKeepsTabInValue", "NAME Toy\tWorld", {"NAME", "Toy\tWorld", ""}},
    {"RunOfBlanksAndTabs", "FOGSTART \t \t 1200  \t", {"FOGSTART", "1200", ""}},
    {"InnerRunsStay", "FOGCOLOR\t\t10  20\t30", {"FOGCOLOR", "10  20\t30", ""}},
    {"SemicolonInQuotesStartsComment",
     "NAME 'Toy; World' ; second ; part",
     {"NAME", "'Toy", "; World' ; second ; part"}},
    {"LoneSemicolon", "FARCLIP 2000;", {"FARCLIP", "2000", ";"}},
    {"CommentRightAfterValue", "FARCLIP 2000;far", {"FARCLIP", "2000", ";far"}},
    {"LeadingLowCharacters", "\f\t  LABEL value", {"LABEL", "value", ""}},
    {"TrailingLowInComment", "A 1 ;note \x01\t ", {"A", "1", ";note"}},
    {"LowCharacterBeforeSeparatorLeavesLabel", "LABEL\f value", {"LABEL", "value", ""}},
    {"LowCharacterInsideWordStays", "LA\fBEL value", {"LA\fBEL", "value", ""}},
    {"LabelKeepsCase", "farClip 100", {"farClip", "100", ""}},
    {"BytesAbove127AreOrdinary",
     "N\xe9"
     "E caf\xe9\xa0"
     "x",
     {"N\xe9"
      "E",
      "caf\xe9\xa0"
      "x",
      ""}},
    {"NonBreakingByteIsNoSeparator",
     "A\xa0"
     "B",
     {"A\xa0"
      "B",
      "", ""}},
};

// Test listings show each case's name. Google Test needs these names to be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ParseLineTest, ::testing::ValuesIn(lineCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TrimBlanksTest, RemovesLowCharactersAtBothEndsOnly) {
    // Bytes 0x00 to 0x20 are removed at both ends only, so the inner 0x1f survives. Bytes 0x21,
    // 0x7f and those above 0x7f are never trimmed.
    EXPECT_EQ(trimBlanks(std::string(" \t\0a b\x1f c \x20\x01", 12)), std::string("a b\x1f c"));
    EXPECT_EQ(trimBlanks(std::string("\0 \t\r\n", 5)), "");
    EXPECT_EQ(trimBlanks("word"), "word");
    EXPECT_EQ(trimBlanks("\x21x\x7f"), "\x21x\x7f");
    EXPECT_EQ(trimBlanks("\xff x \x80"), "\xff x \x80");
}

} // namespace
} // namespace trackloom
