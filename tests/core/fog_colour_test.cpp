// SPDX-License-Identifier: GPL-3.0-or-later
#include "fog_colour.h"

#include <gtest/gtest.h>
#include <string>

namespace trackloom {
namespace {

// Pairs a value text with the colour that reading it must give.
struct FogCase {
    std::string value;
    FogColour colour;
};

TEST(FogColourValue, ReadsThreePartsAndNeverFails) {
    // The cases show how reading works. The first blank-separated part gives red. With two or more
    // parts, the last gives blue. Green comes from the middle part only when there are exactly
    // three. Numbers clamp to 0..255, so 300 reads as 255 and -5 as 0. Halves go to the even
    // neighbour: 12.5 reads as 12 and 13.5 as 14. A part that is no number reads as 0, and so does
    // a tab-joined run such as "10\t20\t30".
    const FogCase cases[] = {
        {"10 20 30", {10, 20, 30}},
        {"10    20  30", {10, 20, 30}},
        {"  10 20 30  ", {10, 20, 30}},
        {"300 20 30", {255, 20, 30}},
        {"10 999999 30", {10, 255, 30}},
        {"-5 20 30", {0, 20, 30}},
        {"12.5 13.5 0.4", {12, 14, 0}},
        {"1e9 1 1", {255, 1, 1}},
        {"", {0, 0, 0}},
        {"   ", {0, 0, 0}},
        {"40", {40, 0, 0}},
        {"10 30", {10, 0, 30}},
        {"10 20 30 40", {10, 0, 40}},
        {"red green blue", {0, 0, 0}},
        {"10 x 30", {10, 0, 30}},
        {"10\t20\t30", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("value '" + c.value + "'");
        EXPECT_EQ(fogColourFromValue(c.value), c.colour);
    }
}

// Writing joins the parts with single blanks, so the text reads back to the same colour.
TEST(FogColourValue, WritesSingleBlanksThatReadBack) {
    const FogColour colour{10, 0, 255};
    EXPECT_EQ(fogColourValue(colour), "10 0 255");
    EXPECT_EQ(fogColourFromValue(fogColourValue(colour)), colour);
}

} // namespace
} // namespace trackloom
