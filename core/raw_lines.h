#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trackloom {

// The raw lines of a description file, without their line ends. Position 0 holds an empty text
// that is not from the file; file line k is at position k. The lines stay inside the file's own
// bytes and only where each one ends is kept, so a large file costs little more than its size.
class RawLines {
  public:
    RawLines() = default;
    // A line ends at CR or CR LF; a lone LF is an ordinary character; the last line needs no end.
    static RawLines fromBytes(std::string bytes);

    std::size_t size() const { return ends_.size() + 1; }
    std::string_view operator[](std::size_t position) const {
        if (position == 0) {
            return {};
        }
        const std::size_t start = position == 1 ? 0 : startAfter(ends_[position - 2]);
        return {bytes_.data() + start, ends_[position - 1] - start};
    }
    void push_back(std::string_view line);

  private:
    // Where the line after the one ending at `end` starts: past its CR, or past its CR LF.
    std::size_t startAfter(std::size_t end) const {
        return end + 1 < bytes_.size() && bytes_[end + 1] == '\n' ? end + 2 : end + 1;
    }

    std::string bytes_;
    // ends_[k - 1] is where file line k ends; a CR follows unless it is the last line.
    std::vector<std::size_t> ends_;
};

} // namespace trackloom
