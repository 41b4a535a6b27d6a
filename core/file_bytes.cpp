// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_bytes.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace trackloom {

namespace {

constexpr std::size_t largePage = std::size_t(2) << 20;

// A large block starts on a large page and asks for large pages, so that reading a file of
// many megabytes into it takes one page fault for every two megabytes instead of every four
// kilobytes.
char* allocateBlock(std::size_t capacity) {
    if (capacity < largePage) {
        return static_cast<char*>(std::malloc(capacity));
    }
    const std::size_t rounded = (capacity + largePage - 1) / largePage * largePage;
    void* block = nullptr;
    if (::posix_memalign(&block, largePage, rounded) != 0) {
        return nullptr;
    }
#ifdef MADV_HUGEPAGE
    ::madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return static_cast<char*>(block);
}

} // namespace

FileBytes::FileBytes(std::string_view text) {
    resize(text.size());
    if (!text.empty()) {
        std::memcpy(data(), text.data(), text.size());
    }
}

void FileBytes::resize(std::size_t size) {
    if (size >= capacity_) {
        // Never asks for zero bytes, so that an empty block is still one.
        const std::size_t capacity = std::max(size + 1, 2 * capacity_);
        std::unique_ptr<char, Free> grown(allocateBlock(capacity));
        if (!grown) {
            throw std::bad_alloc();
        }
        if (size_ != 0) {
            std::memcpy(grown.get(), block_.get(), size_);
        }
        block_ = std::move(grown);
        capacity_ = capacity;
    }
    size_ = size;
}

} // namespace trackloom
