// SPDX-License-Identifier: GPL-3.0-or-later
// A block keeps every byte it held through each kind of growth: within malloc, from malloc to
// a mapping, and from one mapping to a larger one; a moved block takes its bytes along.
#include "growing_block.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace trackloom {
namespace {

unsigned char patternAt(std::size_t i) {
    return static_cast<unsigned char>(i * 131 + 7);
}

void fill(GrowingBlock& block, std::size_t from) {
    auto* bytes = static_cast<unsigned char*>(block.data());
    for (std::size_t i = from; i < block.capacity(); ++i) {
        bytes[i] = patternAt(i);
    }
}

std::size_t firstWrongByte(const GrowingBlock& block, std::size_t count) {
    const auto* bytes = static_cast<const unsigned char*>(block.data());
    for (std::size_t i = 0; i < count; ++i) {
        if (bytes[i] != patternAt(i)) {
            return i;
        }
    }
    return count;
}

TEST(GrowingBlockTest, KeepsItsBytesThroughEveryKindOfGrowth) {
    const std::vector<std::size_t> capacities = {
        64, 4096, (1 << 20) - 8, 1 << 20, (1 << 20) + 4096, 5 << 20, 64 << 20};
    GrowingBlock block;
    std::size_t filled = 0;
    for (const std::size_t capacity : capacities) {
        block.growTo(capacity);
        ASSERT_GE(block.capacity(), capacity);
        EXPECT_EQ(firstWrongByte(block, filled), filled) << "after growing to " << capacity;
        fill(block, filled);
        filled = block.capacity();
    }
    block.growTo(1000);
    EXPECT_EQ(block.capacity(), filled) << "a block never shrinks";

    GrowingBlock moved(std::move(block));
    EXPECT_EQ(block.data(), nullptr);
    EXPECT_EQ(firstWrongByte(moved, filled), filled);
    GrowingBlock assigned;
    assigned.growTo(100);
    assigned = std::move(moved);
    EXPECT_EQ(firstWrongByte(assigned, filled), filled);
    assigned.release();
    EXPECT_EQ(assigned.capacity(), 0u);
}

} // namespace
} // namespace trackloom
