#include "raw_lines.h"

#include <cstring>

namespace trackloom {

namespace {

// Counted in fixed blocks, which the compiler turns into vector instructions: a byte-by-byte
// count takes longer than reading the file.
std::size_t countCarriageReturns(std::string_view bytes) {
    constexpr std::size_t block = 64;
    const char* data = bytes.data();
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + block <= bytes.size(); i += block) {
        unsigned char inBlock = 0;
        for (std::size_t j = 0; j < block; ++j) {
            inBlock = static_cast<unsigned char>(inBlock + (data[i + j] == '\r'));
        }
        count += inBlock;
    }
    for (; i < bytes.size(); ++i) {
        count += data[i] == '\r';
    }
    return count;
}

} // namespace

RawLines RawLines::fromBytes(std::string bytes) {
    RawLines lines;
    lines.bytes_ = std::move(bytes);
    const char* const first = lines.bytes_.data();
    const char* const last = first + lines.bytes_.size();
    lines.ends_.reserve(countCarriageReturns(lines.bytes_) + 1);
    const char* start = first;
    while (start != last) {
        const auto* end = static_cast<const char*>(
            std::memchr(start, '\r', static_cast<std::size_t>(last - start)));
        if (!end) {
            lines.ends_.push_back(static_cast<std::size_t>(last - first));
            break;
        }
        lines.ends_.push_back(static_cast<std::size_t>(end - first));
        start = end + 1;
        if (start != last && *start == '\n') {
            ++start;
        }
    }
    return lines;
}

void RawLines::push_back(std::string_view line) {
    // The line before gets a full CR LF, so that a pushed line starting with LF keeps it.
    if (!ends_.empty()) {
        bytes_.resize(ends_.back());
        bytes_ += "\r\n";
    }
    bytes_ += line;
    ends_.push_back(bytes_.size());
}

} // namespace trackloom
