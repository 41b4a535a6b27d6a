// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace trackloom {

// Memory that keeps its contents as it grows. A large block is mapped from the kernel in large
// pages, which the kernel moves to the larger place instead of copying them, so a table of
// millions of entries grows for the price of one page fault every two megabytes.
class GrowingBlock {
  public:
    // Maps `span` bytes of fresh readable and writable memory, or returns nullptr. The kernel
    // places a mapping where it likes, so the block asks for more and trims it to large pages.
    using MapPages = void* (*)(std::size_t span);
    static void* mapAnonymousPages(std::size_t span) noexcept;

    GrowingBlock() = default;
    explicit GrowingBlock(MapPages mapPages) : mapPages_(mapPages) {}
    GrowingBlock(const GrowingBlock&) = delete;
    GrowingBlock& operator=(const GrowingBlock&) = delete;
    GrowingBlock(GrowingBlock&& other) noexcept;
    GrowingBlock& operator=(GrowingBlock&& other) noexcept;
    ~GrowingBlock();

    void* data() const { return data_; }
    std::size_t capacity() const { return capacity_; }
    // At least `capacity` bytes, the first ones kept; throws std::bad_alloc.
    void growTo(std::size_t capacity);
    void release() noexcept;

  private:
    MapPages mapPages_ = mapAnonymousPages;
    void* data_ = nullptr;
    std::size_t capacity_ = 0;
};

} // namespace trackloom
