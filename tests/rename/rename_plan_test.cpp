// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename_plan.h"

#include <gtest/gtest.h>

#include <set>

namespace trackloom {
namespace {

// The first 32 suffixes are 16 pairs, each main suffix followed by its dash form.
TEST(RenamePlan, ExtensionCellsGiveMainAndDashSuffixesInTableOrder) {
    const std::vector<std::string> expected = {
        ".cam", ".ca-", ".fan", ".fa-", ".fin", ".fi-", ".fob", ".fo-", ".inf", ".in-", ".lit",
        ".li-", ".ncp", ".nc-", ".pan", ".pa-", ".taz", ".ta-", ".vis", ".vi-", ".tri", ".tr-",
        ".por", ".po-", ".fld", ".fl-", ".rim", ".ri-", ".ace", ".ac-", ".w",   ".w -"};
    const auto suffixes = trackFileSuffixes();
    ASSERT_EQ(suffixes.size(), 84U);
    EXPECT_EQ(std::vector<std::string>(suffixes.begin(), suffixes.begin() + 32), expected);
}

// 84 = 32 + 26 letters × 2 pages. Letter m is the 13th, at 32 + 2·12 = 56, and z.bmq is last, at
// 83. The set check proves no duplicates, and "a.bmp" gives the longest length, 5.
TEST(RenamePlan, TexturePagesFollowForEveryLetterAToZ) {
    const auto suffixes = trackFileSuffixes();
    ASSERT_EQ(suffixes.size(), 84U);
    EXPECT_EQ(suffixes[32], "a.bmp");
    EXPECT_EQ(suffixes[33], "a.bmq");
    EXPECT_EQ(suffixes[56], "m.bmp");
    EXPECT_EQ(suffixes[83], "z.bmq");
    EXPECT_EQ(std::set<std::string>(suffixes.begin(), suffixes.end()).size(), 84U);
    EXPECT_EQ(longestTrackFileSuffix(), 5U);
}

// Each rename appends the same suffix to the old and the new name, in suffix table order.
TEST(RenamePlan, RenamesPairTheOldAndTheNewNameWithTheSameSuffix) {
    const auto renames = trackFileRenames("Old Track", "new");
    ASSERT_EQ(renames.size(), 84U);
    EXPECT_EQ(renames[0], (FileRename{"Old Track.cam", "new.cam"}));
    EXPECT_EQ(renames[31], (FileRename{"Old Track.w -", "new.w -"}));
    EXPECT_EQ(renames[83], (FileRename{"Old Trackz.bmq", "newz.bmq"}));
}

} // namespace
} // namespace trackloom
