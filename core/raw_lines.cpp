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

// Every CR ends a line, CR LF included; only a last line without a CR is not counted by it.
bool endsWithLineEnd(std::string_view bytes) {
    return bytes.ends_with('\r') || bytes.ends_with("\r\n");
}

} // namespace

RawLines RawLines::fromBytes(std::string bytes) {
    RawLines lines;
    lines.bytes_ = std::move(bytes);
    const std::string_view all = lines.bytes_;
    lines.fileLines_ = countCarriageReturns(all) + (all.empty() || endsWithLineEnd(all) ? 0 : 1);
    return lines;
}

std::size_t RawLines::lineEnd(std::size_t start) const {
    const void* cr = std::memchr(bytes_.data() + start, '\r', bytes_.size() - start);
    return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes_.data())
              : bytes_.size();
}

std::string_view RawLines::fileLine(std::size_t index) const {
    if (checkpoints_.empty()) {
        checkpoints_.reserve(fileLines_ / linesPerCheckpoint + 1);
        std::size_t start = 0;
        for (std::size_t line = 0; line < fileLines_; ++line) {
            if (line % linesPerCheckpoint == 0) {
                checkpoints_.push_back(start);
            }
            start = nextStart(lineEnd(start));
        }
    }
    std::size_t start = checkpoints_[index / linesPerCheckpoint];
    for (std::size_t skip = index % linesPerCheckpoint; skip > 0; --skip) {
        start = nextStart(lineEnd(start));
    }
    return std::string_view(bytes_).substr(start, lineEnd(start) - start);
}

std::string_view RawLines::operator[](std::size_t position) const {
    if (position == 0) {
        return {};
    }
    if (position <= fileLines_) {
        return fileLine(position - 1);
    }
    return added_[position - 1 - fileLines_];
}

} // namespace trackloom
