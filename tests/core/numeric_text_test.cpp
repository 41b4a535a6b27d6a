// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_text.h"
#include "page_fields.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace trackloom {
namespace {

// One row of the table: the text given, whether isNumeric accepts it, and the value numericValue
// must give when it does; the value is 0 and unchecked for rejected text.
struct NumericCase {
    std::string text;
    bool numeric;
    double number;
};

TEST(NumericText, AcceptsExactlyThePlainDecimalForm) {
    // Accepted forms are an optional sign, digits with a dot that may lead or trail, and an
    // exponent with its own sign, with spaces around. A tab, inner spaces, grouping commas, hex
    // prefixes, currency signs, a lone sign or dot, and an exponent without digits are all
    // rejected.
    const NumericCase cases[] = {
        {"12", true, 12},    {"  12  ", true, 12}, {"+1.5", true, 1.5},    {"-.5", true, -0.5},
        {"7.", true, 7},     {"1e3", true, 1000},  {"2.5E-1", true, 0.25}, {" -3e+2 ", true, -300},
        {"", false, 0},      {"   ", false, 0},    {".", false, 0},        {"-", false, 0},
        {"+.", false, 0},    {"e5", false, 0},     {"1e", false, 0},       {"1e+", false, 0},
        {"1.2.3", false, 0}, {"1,5", false, 0},    {"1 000", false, 0},    {"$5", false, 0},
        {"0x10", false, 0},  {"&H10", false, 0},   {"12a", false, 0},      {"\t12", false, 0},
        {"- 1", false, 0},   {"++1", false, 0},    {"1e2.5", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text '" + c.text + "'");
        EXPECT_EQ(isNumeric(c.text), c.numeric);
        const auto number = numericValue(c.text);
        // ASSERT rather than EXPECT, so that an empty result stops the case before it is
        // dereferenced below.
        ASSERT_EQ(number.has_value(), c.numeric);
        if (number) {
            EXPECT_DOUBLE_EQ(*number, c.number);
        }
    }
}

// What a number box lets the user type on the way to a number.
TEST(NumericText, UnfinishedNumbersCanBecomeNumericAndNothingElseCan) {
    // Each of these is a prefix of some accepted number, even the empty text, a lone sign or an
    // exponent still waiting for its digits.
    for (const std::string text : {"", " ", "-", "+.", ".", "1e", "1e-", "-2.5E+", "12", "7. "}) {
        EXPECT_TRUE(canBecomeNumeric(text)) << text;
    }
    // None of these can be extended into a number: a second dot or exponent, a comma, an inner
    // space, a doubled sign, a letter or a tab.
    for (const std::string text :
         {"e", "-e1", "1,", "1.2.", "1e2.", "1 2", "--", "1e+-", "x", "\t", "1e5e"}) {
        EXPECT_FALSE(canBecomeNumeric(text)) << text;
    }
}

TEST(NumericText, HugeMagnitudesAreInfinite) {
    // Overflow gives infinity rather than a rejection, and underflow gives zero.
    EXPECT_TRUE(std::isinf(*numericValue("1e999")));
    EXPECT_EQ(*numericValue("1e-999"), 0.0);
}

TEST(NumericText, RoundsHalvesToTheEvenNeighbour) {
    // For example, 12.5 goes down to 12 and 13.5 goes up to 14. -0.4 gives -0, which compares
    // equal to 0.
    const std::pair<double, double> cases[] = {
        {12.5, 12}, {13.5, 14}, {0.5, 0},   {1.5, 2}, {-2.5, -2},  {-3.5, -4},
        {2.49, 2},  {2.51, 3},  {-0.4, -0}, {7.0, 7}, {99.5, 100}, {-1.5, -2},
    };
    for (const auto& [number, whole] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(roundHalfEven(number), whole);
    }
}

struct SliderCase {
    std::string value;
    int maximum;
    int shown;
};

// The range check uses the number before rounding. 100.4 is over 100 and shows 0, while 99.5 is
// within range and rounds to 100.
TEST(NumericText, SliderShowsWholeNumbersWithinItsRangeElseZero) {
    const SliderCase cases[] = {
        {"12.5", 100, 12},   {"13.5", 100, 14},       {"99.5", 100, 100},     {"100.4", 100, 0},
        {"-0.4", 100, 0},    {"100", 100, 100},       {"0", 100, 0},          {" 35 ", 100, 35},
        {"20001", 20000, 0}, {"20000", 20000, 20000}, {"", 100, 0},           {"bright", 100, 0},
        {"1e999", 20000, 0}, {"-1e999", 20000, 0},    {"6.5e3", 20000, 6500}, {"50%", 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("value '" + c.value + "'");
        // The field passed carries only the case's maximum; its other members are empty or zero.
        EXPECT_EQ(sliderValueFor(c.value, {"", 0, c.maximum}), c.shown);
    }
}

} // namespace
} // namespace trackloom
