// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trackloom {

// The extensions of a track's fixed files, three characters a cell. The last cell is "w" padded
// with two blanks; a file name never ends in blanks, so its main extension is ".w".
inline constexpr std::string_view extensionTable =
    "camfanfinfobinflitncppantazvistriporfldrimacew  ";
inline constexpr std::size_t extensionCellWidth = 3;
// Each letter names one texture page: the track's name, the letter, ".bmp" or ".bmq".
inline constexpr std::string_view texturePageLetters = "abcdefghijklmnopqrstuvwxyz";

// What follows the track's name in each of its files, in the order they are renamed: for every
// cell its main extension and its dash extension (the cell's first two characters and "-"),
// then for every letter its two texture pages. Made once: every read of a track asks it for each
// file of the folder.
const std::vector<std::string>& trackFileSuffixes();

// The most bytes a suffix adds to the track's name.
std::size_t longestTrackFileSuffix();

} // namespace trackloom
