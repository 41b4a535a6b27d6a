#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trackloom {

// The raw lines of a description file, without their line ends. Position 0 holds an empty text
// that is not from the file; file line k is at position k. The lines stay inside the file's own
// bytes, found again by their line ends, so a large file costs little more than its size: only
// the start of every 64th line is kept, and only once a line is asked for by its position.
// Used from one thread.
class RawLines {
  public:
    RawLines() = default;
    // A line ends at CR or CR LF; a lone LF is an ordinary character; the last line needs no end.
    static RawLines fromBytes(std::string bytes);

    std::size_t size() const { return 1 + fileLines_ + added_.size(); }
    std::string_view operator[](std::size_t position) const;
    // Adds a line after the last one; it may hold any byte.
    void push_back(std::string_view line) { added_.emplace_back(line); }

    // Every position in order, as operator[] gives it, in one pass over the bytes.
    template <class Visit> void forEachLine(Visit visit) const {
        visit(std::string_view());
        std::size_t start = 0;
        for (std::size_t line = 0; line < fileLines_; ++line) {
            const std::size_t end = lineEnd(start);
            visit(std::string_view(bytes_).substr(start, end - start));
            start = nextStart(end);
        }
        for (const std::string& line : added_) {
            visit(std::string_view(line));
        }
    }

  private:
    static constexpr std::size_t linesPerCheckpoint = 64;

    // Where the line that starts at `start` ends: at its CR, or at the end of the bytes.
    std::size_t lineEnd(std::size_t start) const;
    // Where the line after the one ending at `end` starts: past its CR, or past its CR LF.
    std::size_t nextStart(std::size_t end) const {
        return end + 1 < bytes_.size() && bytes_[end + 1] == '\n' ? end + 2 : end + 1;
    }
    std::string_view fileLine(std::size_t index) const;

    std::string bytes_;
    std::size_t fileLines_ = 0;
    // The start of file lines 1, 65, 129, ...; made on the first look-up by position.
    mutable std::vector<std::size_t> checkpoints_;
    std::vector<std::string> added_;
};

} // namespace trackloom
