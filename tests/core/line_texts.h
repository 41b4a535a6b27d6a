// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inf_entry.h"
#include "raw_lines.h"

#include <string>
#include <vector>

namespace trackloom::testing {

// Every position of the raw lines, position 0 included, as texts a test can compare.
inline std::vector<std::string> lineTexts(const RawLines& lines) {
    std::vector<std::string> texts;
    lines.forEachLine([&](std::string_view line) { texts.emplace_back(line); });
    return texts;
}

// The entry a line gives, as the table builds it.
inline infEntry parseLine(std::string_view line) {
    const LineParts parts = splitLine(line);
    return {parts.label, parts.value, parts.comment};
}

} // namespace trackloom::testing
