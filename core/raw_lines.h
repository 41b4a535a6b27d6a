#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trackloom {

// The raw lines of a description file, without their line ends. Position 0 holds an empty text
// that is not from the file; file line k is at position k. The lines stay inside the file's own
// bytes, so a large file costs little more than its size.
class RawLines {
  public:
    RawLines() = default;
    // A line ends at CR or CR LF; a lone LF is an ordinary character; the last line needs no end.
    static RawLines fromBytes(std::string bytes);

    std::size_t size() const { return spans_.size(); }
    std::string_view operator[](std::size_t position) const {
        const Span span = spans_[position];
        return std::string_view(bytes_).substr(span.start, span.length);
    }
    void push_back(std::string_view line);

  private:
    struct Span {
        std::size_t start;
        std::size_t length;
    };

    std::string bytes_;
    std::vector<Span> spans_{Span{0, 0}};
};

} // namespace trackloom
