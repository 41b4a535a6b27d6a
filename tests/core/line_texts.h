#pragma once

#include "raw_lines.h"

#include <string>
#include <vector>

namespace trackloom::testing {

// Every position of the raw lines, position 0 included, as texts a test can compare.
inline std::vector<std::string> lineTexts(const RawLines& lines) {
    std::vector<std::string> texts;
    for (std::size_t position = 0; position < lines.size(); ++position) {
        texts.emplace_back(lines[position]);
    }
    return texts;
}

} // namespace trackloom::testing
