// SPDX-License-Identifier: GPL-3.0-or-later
#include "core_load_fixture.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace trackloom::reliability {
namespace {

TEST_F(BadInputCore, BinaryGarbageLoadsAndSavesBackUnchanged) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string garbage(1 << 16, '\0');
    for (char& c : garbage) {
        c = static_cast<char>(byte(random));
    }
    load(garbage);
    EXPECT_FALSE(state.infEntries.empty());
    expectSaveReadsBackTheSame();
}

// A NUL is trimmed from the ends of a text, like every byte up to 32, and kept inside
// one.
TEST_F(BadInputCore, NulBytesStayInTheirTexts) {
    using namespace std::string_literals;
    load("NAME\t'Har\0bour by Mi\0ra'\0\r\n\0\0\0\r\nFOG\0COLOR 1\0 2 3 ;\0x\r\n"s);
    ASSERT_EQ(state.infEntries.size(), 2U);
    EXPECT_EQ(state.getValue("name"), "'Har\0bour by Mi\0ra'"s);
    EXPECT_EQ(state.infEntries[1].label, "FOG\0COLOR"s);
    EXPECT_EQ(state.infEntries[1].comment, ";\0x"s);
    expectSaveReadsBackTheSame();
}

} // namespace
} // namespace trackloom::reliability
