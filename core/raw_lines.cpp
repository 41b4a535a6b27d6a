#include "raw_lines.h"

namespace trackloom {

RawLines RawLines::fromBytes(FileBytes bytes) {
    RawLines lines;
    lines.bytes_ = std::make_shared<const FileBytes>(std::move(bytes));
    return lines;
}

} // namespace trackloom
