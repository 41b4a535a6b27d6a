// SPDX-License-Identifier: GPL-3.0-or-later
#include "storable_text.h"

#include "inf_entry.h"

#include <algorithm>

namespace trackloom {

// The checks run in a fixed order and the first one that fails gives the answer, so the label "a;b
// c" is refused for its semicolon, not its blank. The empty check comes first because the later
// checks would pass an empty label.
std::optional<std::string> labelRefusal(std::string_view label) {
    if (label.empty()) {
        return "a label cannot be empty";
    }
    if (label.find(';') != std::string_view::npos) {
        return "a semicolon would start a comment";
    }
    if (std::any_of(label.begin(), label.end(), isLow)) {
        return "a label holds no blanks or control characters";
    }
    return std::nullopt;
}

// An empty value passes, because the front and back check is guarded. Line breaks are tested
// before semicolons, so "x;\n" is refused for its line break.
std::optional<std::string> valueRefusal(std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        return "a line break would start a new line";
    }
    if (value.find(';') != std::string_view::npos) {
        return "a semicolon would start a comment";
    }
    if (!value.empty() && (isLow(value.front()) || isLow(value.back()))) {
        return "the file does not keep blanks or control characters at the start or end of a "
               "value";
    }
    return std::nullopt;
}

} // namespace trackloom
