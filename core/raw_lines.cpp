// SPDX-License-Identifier: GPL-3.0-or-later
#include "raw_lines.h"

namespace trackloom {

namespace {

constexpr std::string_view utf8ByteOrderMark = "\xef\xbb\xbf";

} // namespace

// The mark stays in the bytes, where it costs nothing, instead of moving a large file's bytes
// down by three.
RawLines RawLines::fromBytes(FileBytes bytes) {
    RawLines lines;
    lines.firstLineOffset_ =
        bytes.view().starts_with(utf8ByteOrderMark) ? utf8ByteOrderMark.size() : 0;
    lines.bytes_ = std::make_shared<const FileBytes>(std::move(bytes));
    return lines;
}

} // namespace trackloom
