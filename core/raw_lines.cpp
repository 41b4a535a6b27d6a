#include "raw_lines.h"

#include <algorithm>

namespace trackloom {

RawLines RawLines::fromBytes(std::string bytes) {
    RawLines lines;
    lines.bytes_ = std::move(bytes);
    const std::string_view all = lines.bytes_;
    lines.spans_.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\r')) + 2);
    std::size_t start = 0;
    while (start < all.size()) {
        const auto end = all.find('\r', start);
        if (end == std::string_view::npos) {
            lines.spans_.push_back({start, all.size() - start});
            break;
        }
        lines.spans_.push_back({start, end - start});
        start = end + 1;
        if (start < all.size() && all[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

void RawLines::push_back(std::string_view line) {
    spans_.push_back({bytes_.size(), line.size()});
    bytes_ += line;
}

} // namespace trackloom
