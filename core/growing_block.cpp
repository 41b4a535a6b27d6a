// SPDX-License-Identifier: GPL-3.0-or-later
#include "growing_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace trackloom {

namespace {

// Two megabytes: every mapped block starts on a multiple of this and spans a whole number of them.
constexpr std::size_t largePage = std::size_t(2) << 20;

// Below this a block comes from malloc, whose copies on growth cost less than a mapping.
constexpr std::size_t mappedFrom = std::size_t(1) << 20;

bool isMapped(std::size_t capacity) {
    return capacity >= mappedFrom;
}

std::size_t inLargePages(std::size_t capacity) {
    // Rounds up to whole large pages, e.g. 3 MiB becomes 4 MiB and exactly 2 MiB stays 2 MiB.
    return (capacity + largePage - 1) / largePage * largePage;
}

// A mapping of `capacity` bytes, whole large pages, that starts on a large page: each fault in
// it then takes one large page, and moving it to the next such place keeps its large pages.
char* largePageMapping(std::size_t capacity, GrowingBlock::MapPages mapPages) {
    // One large page more than needed, so an aligned start with `capacity` bytes after it always
    // fits; the unused head and tail are unmapped below.
    const std::size_t span = capacity + largePage;
    void* const mapping = mapPages(span);
    if (!mapping) {
        throw std::bad_alloc();
    }
    char* const start = static_cast<char*>(mapping);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start);
    // The distance up to the next multiple of largePage; the outer modulo makes it zero when the
    // mapping already starts on one.
    char* const aligned = start + ((largePage - address % largePage) % largePage);
    if (aligned != start) {
        ::munmap(start, static_cast<std::size_t>(aligned - start));
    }
    char* const past = aligned + capacity;
    ::munmap(past, static_cast<std::size_t>(start + span - past));
#ifdef MADV_HUGEPAGE
    ::madvise(aligned, capacity, MADV_HUGEPAGE);
#endif
    return aligned;
}

void freeBlock(void* block, std::size_t capacity) noexcept {
    // The capacity alone tells which allocator owns the block, so mapped capacities and malloc
    // ones must never cross mappedFrom in the wrong direction.
    if (isMapped(capacity)) {
        ::munmap(block, capacity);
    } else {
        std::free(block);
    }
}

} // namespace

void* GrowingBlock::mapAnonymousPages(std::size_t span) noexcept {
    void* const mapping =
        ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return mapping == MAP_FAILED ? nullptr : mapping;
}

// The moved-from block keeps its MapPages but holds nothing, so its destructor frees nothing.
GrowingBlock::GrowingBlock(GrowingBlock&& other) noexcept
    : mapPages_(other.mapPages_), data_(std::exchange(other.data_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)) {}

GrowingBlock& GrowingBlock::operator=(GrowingBlock&& other) noexcept {
    if (this != &other) {
        // The old block is freed first, or it would be lost when the other's pointer replaces it.
        release();
        mapPages_ = other.mapPages_;
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

GrowingBlock::~GrowingBlock() {
    release();
}

void GrowingBlock::release() noexcept {
    if (data_) {
        freeBlock(data_, capacity_);
    }
    data_ = nullptr;
    capacity_ = 0;
}

void GrowingBlock::growTo(std::size_t capacity) {
    if (capacity <= capacity_) {
        return;
    }
    // A small target stays with malloc: realloc keeps the contents, and from a null data_ it
    // simply allocates.
    if (!isMapped(capacity)) {
        void* const grown = std::realloc(data_, capacity);
        if (!grown) {
            throw std::bad_alloc();
        }
        data_ = grown;
        capacity_ = capacity;
        return;
    }
    capacity = inLargePages(capacity);
    char* const grown = largePageMapping(capacity, mapPages_);
    // A malloc block (or none) is copied and freed; a mapped one is moved by mremap onto the start
    // of the new aligned mapping without copying. On failure the new mapping goes and the old
    // block stays as it was.
    if (!isMapped(capacity_)) {
        if (data_) {
            std::memcpy(grown, data_, capacity_);
            std::free(data_);
        }
    } else if (::mremap(data_, capacity_, capacity_, MREMAP_MAYMOVE | MREMAP_FIXED, grown) ==
               MAP_FAILED) {
        ::munmap(grown, capacity);
        throw std::bad_alloc();
    }
    data_ = grown;
    capacity_ = capacity;
}

} // namespace trackloom
