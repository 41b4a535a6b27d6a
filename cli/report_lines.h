#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trackloom::cli {

// The lines of a save's report or message, which the window shows joined by lone carriage
// returns.
std::vector<std::string> reportLines(std::string_view text);

} // namespace trackloom::cli
