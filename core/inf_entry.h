#pragma once

#include <string>
#include <string_view>

namespace trackloom {

// One line of a description file: label, value and comment. A comment is empty or starts with ';'.
struct infEntry {
    std::string label;
    std::string value;
    std::string comment;

    bool operator==(const infEntry&) const = default;
};

// Bytes 0 to 32 are low; every byte above 127 is an ordinary character.
constexpr bool isLow(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::string trimBlanks(std::string_view text);
infEntry parseLine(std::string_view line);

} // namespace trackloom
