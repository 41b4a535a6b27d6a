#pragma once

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

} // namespace trackloom::testing
