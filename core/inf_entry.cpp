#include "inf_entry.h"

#include <algorithm>

namespace trackloom {

namespace {

std::string_view trimmedView(std::string_view text) {
    while (!text.empty() && isLow(text.back())) {
        text.remove_suffix(1);
    }
    while (!text.empty() && isLow(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

std::string trimBlanks(std::string_view text) {
    return std::string(trimmedView(text));
}

LineParts splitLine(std::string_view line) {
    LineParts parts;
    std::string_view body = line;
    if (const auto semicolon = line.find(';'); semicolon != std::string_view::npos) {
        parts.comment = trimmedView(line.substr(semicolon));
        body = line.substr(0, semicolon);
    }
    const std::string_view trimmed = trimmedView(body);
    if (trimmed.empty()) {
        return parts;
    }
    // Whichever of the first blank and the first tab comes first separates label from value.
    const auto separator = static_cast<std::size_t>(
        std::find_if(trimmed.begin(), trimmed.end(), [](char c) { return c == ' ' || c == '\t'; }) -
        trimmed.begin());
    if (separator == trimmed.size()) {
        parts.label = trimmed;
        return parts;
    }
    parts.label = trimmedView(trimmed.substr(0, separator + 1));
    parts.value = trimmedView(trimmed.substr(separator));
    return parts;
}

std::string_view leadingLabel(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isLow(text[start]) && text[start] != '\r') {
        ++start;
    }
    std::size_t stop = start;
    while (stop < text.size() && text[stop] != ' ' && text[stop] != '\t' && text[stop] != ';' &&
           text[stop] != '\r') {
        ++stop;
    }
    while (stop > start && isLow(text[stop - 1])) {
        --stop;
    }
    return text.substr(start, stop - start);
}

infEntry parseLine(std::string_view line) {
    const LineParts parts = splitLine(line);
    return {parts.label, parts.value, parts.comment};
}

} // namespace trackloom
