// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace trackloom {

// The one way texts lose their padding; each caller says what its padding is (the low bytes
// around a label or value, the blanks around a number, a colour part or a file name).
template <typename IsPadding>
constexpr std::string_view trimmedEnd(std::string_view text, IsPadding isPadding) {
    while (!text.empty() && isPadding(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

template <typename IsPadding>
constexpr std::string_view trimmed(std::string_view text, IsPadding isPadding) {
    text = trimmedEnd(text, isPadding);
    while (!text.empty() && isPadding(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

constexpr bool isBlank(char c) {
    return c == ' ';
}

} // namespace trackloom
