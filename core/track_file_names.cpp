// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_file_names.h"

#include "trimming.h"

#include <algorithm>

namespace trackloom {

namespace {

// Appends rather than using `"." + std::string(...)`, which GCC 12 at -O3 wrongly reports as
// an overlapping copy (-Wrestrict).
std::string joined(std::string_view first, std::string_view second) {
    std::string text(first);
    text += second;
    return text;
}

// Each three-byte cell gives two suffixes: the cell with its trailing blanks trimmed, and its
// first two bytes followed by "-". The cell "cam" gives ".cam" and ".ca-"; the last cell "w  "
// gives ".w" and ".w -". The loop condition drops a trailing partial cell.
std::vector<std::string> makeTrackFileSuffixes() {
    std::vector<std::string> suffixes;
    for (std::size_t start = 0; start + extensionCellWidth <= extensionTable.size();
         start += extensionCellWidth) {
        const std::string_view cell = extensionTable.substr(start, extensionCellWidth);
        suffixes.push_back(joined(".", trimmedEnd(cell, isBlank)));
        suffixes.push_back(joined(".", cell.substr(0, 2)) + "-");
    }
    // {&letter, 1} views the loop's own copy of the letter, which outlives each call.
    for (const char letter : texturePageLetters) {
        suffixes.push_back(joined({&letter, 1}, ".bmp"));
        suffixes.push_back(joined({&letter, 1}, ".bmq"));
    }
    return suffixes;
}

} // namespace

// The list is built on the first call, and C++ makes that initialisation happen once even across
// threads.
const std::vector<std::string>& trackFileSuffixes() {
    static const std::vector<std::string> suffixes = makeTrackFileSuffixes();
    return suffixes;
}

// This scans every suffix on each call. The texture pages, such as "a.bmp", give the longest at 5
// bytes.
std::size_t longestTrackFileSuffix() {
    std::size_t longest = 0;
    for (const auto& suffix : trackFileSuffixes()) {
        longest = std::max(longest, suffix.size());
    }
    return longest;
}

} // namespace trackloom
