// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_bytes.h"
#include "line_ends.h"

#include <cstddef>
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
    // A line ends at CR LF, CR or LF; the last line needs no end. A UTF-8 byte order mark at
    // the start is no part of the first line.
    static RawLines fromBytes(FileBytes bytes);
    static RawLines fromBytes(std::string_view bytes) { return fromBytes(FileBytes(bytes)); }

    // The file's bytes, shared by whoever keeps texts from them.
    const std::shared_ptr<const FileBytes>& bytes() const { return bytes_; }
    // Where the first line starts in the bytes: past a byte order mark, if there is one.
    std::size_t firstLineOffset() const { return firstLineOffset_; }
    bool hasByteOrderMark() const { return firstLineOffset_ != 0; }

    // Every position in order, position 0 first, in one pass over the bytes.
    template <class Visit> void forEachLine(Visit visit) const {
        visit(std::string_view());
        if (!bytes_) {
            return;
        }
        const char* at = bytes_->data() + firstLineOffset_;
        const char* const end = bytes_->data() + bytes_->size();
        while (at != end) {
            const char* const lineEnd = findLineEnd(at, end);
            visit(std::string_view(at, static_cast<std::size_t>(lineEnd - at)));
            at = pastLineEnd(lineEnd, end);
        }
    }

  private:
    std::shared_ptr<const FileBytes> bytes_;
    std::size_t firstLineOffset_ = 0;
};

} // namespace trackloom
