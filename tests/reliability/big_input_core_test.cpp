// SPDX-License-Identifier: GPL-3.0-or-later
#include "core_load_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace trackloom::reliability {
namespace {

// Reuses BadInputCore's load and expectSaveReadsBackTheSame on large inputs.
class BigInputCore : public BadInputCore {};

TEST_F(BigInputCore, FiftyMegabyteSingleLineLoadsAsOneEntry) {
    std::string line = "NAME\t'";
    line.append(50U << 20, 'x');
    line += "'";
    load(line);
    ASSERT_EQ(state.infEntries.size(), 1U);
    // The value keeps its quotes: 52428800 letters plus 2 gives 52428802.
    EXPECT_EQ(state.infEntries[0].value.size(), (50U << 20) + 2);
    expectSaveReadsBackTheSame();
}

TEST_F(BigInputCore, AMillionLinesLoadEveryEntry) {
    std::string bytes;
    // Each line reads "L<n> <n mod 256>" and ends in CRLF.
    for (int line = 0; line < 1'000'000; ++line) {
        bytes.append("L")
            .append(std::to_string(line))
            .append(" ")
            .append(std::to_string(line % 256))
            .append("\r\n");
    }
    load(bytes);
    ASSERT_EQ(state.infEntries.size(), 1'000'000U);
    EXPECT_EQ(state.infEntries.back().label, "L999999");
    // The lookup uses the lower-case label, and 999999 = 3906 × 256 + 63, so the value is "63".
    EXPECT_EQ(state.getValue("l999999"), "63");
    expectSaveReadsBackTheSame();
}

} // namespace
} // namespace trackloom::reliability
