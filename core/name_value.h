// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace trackloom {

// The NAME value holds the track's name and, optionally, its author in single quotes:
// 'Name by Author' or 'Name'.
struct NameAndAuthor {
    std::string name;
    std::string author;

    bool operator==(const NameAndAuthor&) const = default;
};

// Drops at most one single quote from the start, then at most one from the end.
std::string stripQuotes(std::string text);

// Splits at the first " by " found without regard to case; both parts keep their own case.
NameAndAuthor splitNameValue(const std::string& value);

// The whole value rebuilt from the two boxes, each without its outer blanks; an empty author
// leaves out the " by ".
std::string composeNameValue(std::string_view name, std::string_view author);

} // namespace trackloom
