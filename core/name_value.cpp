// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_value.h"

#include "inf_entry.h"
#include "text_case.h"

namespace trackloom {

namespace {

// The position is found in a lowered copy but cuts the original, so lowering must keep the length.
constexpr std::string_view separator = " by ";
constexpr char quote = '\'';

} // namespace

std::string stripQuotes(std::string text) {
    if (!text.empty() && text.front() == quote) {
        text.erase(0, 1);
    }
    if (!text.empty() && text.back() == quote) {
        text.pop_back();
    }
    return text;
}

NameAndAuthor splitNameValue(const std::string& value) {
    // For "'Dune BY Frank'" the cut falls at 5: "'Dune" and "Frank'" each lose their one quote,
    // giving "Dune" and "Frank".
    const auto at = toLowerAscii(value).find(separator);
    if (at == std::string::npos) {
        return {stripQuotes(value), {}};
    }
    return {stripQuotes(value.substr(0, at)), stripQuotes(value.substr(at + separator.size()))};
}

std::string composeNameValue(std::string_view name, std::string_view author) {
    const std::string trimmedName = trimBlanks(name);
    const std::string trimmedAuthor = trimBlanks(author);
    // The result is always quoted; an empty name and author give "''".
    std::string value(1, quote);
    value += trimmedName;
    if (!trimmedAuthor.empty()) {
        value += separator;
        value += trimmedAuthor;
    }
    value += quote;
    return value;
}

} // namespace trackloom
