// SPDX-License-Identifier: GPL-3.0-or-later
#include "large_allocation_failure.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

constexpr std::size_t never = std::numeric_limits<std::size_t>::max();
std::atomic<std::size_t> failingFrom{never};

} // namespace

// Both ends of the pair go to malloc and free, so the sanitizers see matching calls.
void* operator new(std::size_t bytes) {
    if (bytes >= failingFrom.load()) {
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace trackloom::reliability {

LargeAllocationFailure::LargeAllocationFailure(std::size_t bytes) {
    failingFrom.store(bytes);
}

LargeAllocationFailure::~LargeAllocationFailure() {
    failingFrom.store(never);
}

} // namespace trackloom::reliability
