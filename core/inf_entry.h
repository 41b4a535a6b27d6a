// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry_text.h"

#include <string>
#include <string_view>

namespace trackloom {

// One line of a description file: label, value and comment. A comment is empty or starts with ';'.
struct infEntry {
    infEntry() = default;
    // Each text is copied once, straight into its place: a table of millions of entries is
    // built in place with emplace_back.
    infEntry(std::string_view label_, std::string_view value_, std::string_view comment_)
        : label(label_), value(value_), comment(comment_) {}

    EntryText label;
    EntryText value;
    EntryText comment;

    bool operator==(const infEntry&) const = default;
};

// Bytes 0 to 32 are low; every byte above 127 is an ordinary character.
constexpr bool isLow(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// The three texts of a line as views into it, before any of them is copied.
struct LineParts {
    std::string_view label;
    std::string_view value;
    std::string_view comment;
};

std::string trimBlanks(std::string_view text);
LineParts splitLine(std::string_view line);
// The parts of the line that starts at `start` and ends at its first CR or LF or at `end`, found in
// the same pass that finds its end.
LineParts splitLineAt(const char* start, const char* end);
// The label of the line that starts `text`, which may run on past the line's end: the same label
// splitLine gives, found without looking for the line's end, so a long value costs nothing.
std::string_view leadingLabel(std::string_view text);

} // namespace trackloom
