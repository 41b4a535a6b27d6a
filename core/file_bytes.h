// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace trackloom {

// The bytes of a file in one block that is not filled before the file is read into it, so that
// reading a large file touches its memory once.
class FileBytes {
  public:
    FileBytes() = default;
    explicit FileBytes(std::string_view text);

    char* data() { return block_.get(); }
    const char* data() const { return block_.get(); }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {block_.get(), size_}; }
    // Bytes added at the end hold whatever the memory held until they are written.
    void resize(std::size_t size);

  private:
    struct Free {
        void operator()(char* block) const { std::free(block); }
    };

    std::unique_ptr<char, Free> block_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace trackloom
