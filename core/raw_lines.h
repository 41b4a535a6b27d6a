#pragma once

#include "file_bytes.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace trackloom {

// The raw lines of a description file, without their line ends, kept as the file's own bytes
// in one block that the attribute table shares: nothing is copied per line. Position 0 holds an
// empty text that is not from the file; file line k is at position k.
class RawLines {
  public:
    RawLines() = default;
    // A line ends at CR or CR LF; a lone LF is an ordinary character; the last line needs no end.
    static RawLines fromBytes(FileBytes bytes);
    static RawLines fromBytes(std::string_view bytes) { return fromBytes(FileBytes(bytes)); }

    // The file's bytes, shared by whoever keeps texts from them.
    const std::shared_ptr<const FileBytes>& bytes() const { return bytes_; }

    // Every position in order, position 0 first, in one pass over the bytes.
    template <class Visit> void forEachLine(Visit visit) const {
        visit(std::string_view());
        if (!bytes_) {
            return;
        }
        const char* at = bytes_->data();
        const char* const end = at + bytes_->size();
        while (at != end) {
            const char* const lineEnd = endOfLine(at, end);
            visit(std::string_view(at, static_cast<std::size_t>(lineEnd - at)));
            at = startOfNextLine(lineEnd, end);
        }
    }

    // Where the line that starts at `at` ends: at its CR, or at the end of the bytes.
    static const char* endOfLine(const char* at, const char* end) {
        const void* cr = std::memchr(at, '\r', static_cast<std::size_t>(end - at));
        return cr ? static_cast<const char*>(cr) : end;
    }

  private:
    // Past the CR or CR LF at `lineEnd`.
    static const char* startOfNextLine(const char* lineEnd, const char* end) {
        if (lineEnd == end) {
            return end;
        }
        return lineEnd + 1 != end && lineEnd[1] == '\n' ? lineEnd + 2 : lineEnd + 1;
    }

    std::shared_ptr<const FileBytes> bytes_;
};

} // namespace trackloom
