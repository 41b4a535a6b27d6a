// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_case.h"

#include <algorithm>

namespace trackloom {

namespace {

// Only 'a' to 'z' move, by the fixed distance between the ASCII cases. Every byte from 0x80 up is
// returned as it is, so UTF-8 and Windows-1252 bytes come through unchanged.
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string toUpperAscii(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upper);
    return result;
}

std::string toLowerAscii(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

// Sizes are compared first because std::equal with three iterators reads as many bytes of b as a
// holds. Both sides are folded to lower case, so "Name" equals "NAME".
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

} // namespace trackloom
