#include "growing_block.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace trackloom {

namespace {

// Below this a block comes from malloc, whose copies on growth cost less than a mapping.
constexpr std::size_t mappedFrom = std::size_t(1) << 20;

bool isMapped(std::size_t capacity) {
    return capacity >= mappedFrom;
}

void adviseLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t capacity) {
#ifdef MADV_HUGEPAGE
    ::madvise(block, capacity, MADV_HUGEPAGE);
#endif
}

void* mapped(std::size_t capacity) {
    void* const block =
        ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    adviseLargePages(block, capacity);
    return block;
}

void freeBlock(void* block, std::size_t capacity) noexcept {
    if (isMapped(capacity)) {
        ::munmap(block, capacity);
    } else {
        std::free(block);
    }
}

} // namespace

GrowingBlock::GrowingBlock(GrowingBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)) {}

GrowingBlock& GrowingBlock::operator=(GrowingBlock&& other) noexcept {
    if (this != &other) {
        release();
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
    void* grown = nullptr;
    if (!isMapped(capacity)) {
        grown = std::realloc(data_, capacity);
        if (!grown) {
            throw std::bad_alloc();
        }
    } else if (!isMapped(capacity_)) {
        grown = mapped(capacity);
        if (data_) {
            std::memcpy(grown, data_, capacity_);
            std::free(data_);
        }
    } else {
        grown = ::mremap(data_, capacity_, capacity, MREMAP_MAYMOVE);
        if (grown == MAP_FAILED) {
            throw std::bad_alloc();
        }
        adviseLargePages(grown, capacity);
    }
    data_ = grown;
    capacity_ = capacity;
}

} // namespace trackloom
