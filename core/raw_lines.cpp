#include "raw_lines.h"

namespace trackloom {

RawLines RawLines::fromBytes(std::string bytes) {
    RawLines lines;
    lines.bytes_ = std::make_shared<const std::string>(std::move(bytes));
    return lines;
}

} // namespace trackloom
