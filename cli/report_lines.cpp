/*
 * Splits a save's report at each carriage return, keeping empty lines between adjacent returns.
 */
#include "report_lines.h"

namespace trackloom::cli {

std::vector<std::string> reportLines(std::string_view text) {
    std::vector<std::string> lines;
    // An empty text gives no lines. A trailing CR gives a last empty line: "a\r" gives "a" and "".
    if (text.empty()) {
        return lines;
    }
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find('\r', start);
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

} // namespace trackloom::cli
