// SPDX-License-Identifier: GPL-3.0-or-later
// A block keeps every byte it held through each kind of growth: within malloc, from malloc to
// a mapping, and from one mapping to a larger one; a moved block takes its bytes along. The
// kernel here tends to hand out mappings that already start on a large page, so a mapper that
// never does shows whether the block really trims its mapping to one.
#include "growing_block.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace trackloom {
namespace {

// The byte depends on its position, so a byte that moved is caught. Because 131 is odd, any 256
// consecutive positions hold all 256 values.
unsigned char patternAt(std::size_t i) {
    return static_cast<unsigned char>(i * 131 + 7);
}

// Fills only from `from` up to the capacity. After a growth, just the new bytes are written, so
// the older ones must have survived unchanged.
void fill(GrowingBlock& block, std::size_t from) {
    auto* bytes = static_cast<unsigned char*>(block.data());
    for (std::size_t i = from; i < block.capacity(); ++i) {
        bytes[i] = patternAt(i);
    }
}

// Returns the first position that does not match, or count when all match.
std::size_t firstWrongByte(const GrowingBlock& block, std::size_t count) {
    const auto* bytes = static_cast<const unsigned char*>(block.data());
    for (std::size_t i = 0; i < count; ++i) {
        if (bytes[i] != patternAt(i)) {
            return i;
        }
    }
    return count;
}

constexpr std::size_t largePage = std::size_t(2) << 20;

struct Mapping {
    char* start;
    std::size_t span;
};

// Every mapping the mapper below hands out, in order, so a test can check where the block placed
// itself and count the mapper's calls.
std::vector<Mapping> handedOut;

// Exactly `span` bytes that start one small page past a large page.
void* pageAfterLargePage(std::size_t span) {
    // Two large pages of slack leave room to start one small page past a boundary and still fit
    // span bytes.
    const std::size_t reserved = span + 2 * largePage;
    void* const reservation =
        ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (reservation == MAP_FAILED) {
        return nullptr;
    }
    char* const first = static_cast<char*>(reservation);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(first);
    // The modulo rounds the address up to the next large page, adding nothing when it is already
    // on one. One small page is then added, so start is never on a large page. With 4 KiB pages,
    // 0x7f0000301000 rounds to 0x7f0000400000, and start becomes 0x7f0000401000.
    char* const start = first + (largePage - address % largePage) % largePage +
                        static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    ::munmap(first, static_cast<std::size_t>(start - first));
    ::munmap(start + span, static_cast<std::size_t>(first + reserved - (start + span)));
    handedOut.push_back({start, span});
    return start;
}

// mincore fails with ENOMEM on an unmapped range. Any other outcome means the page is mapped.
bool anyPageMapped(char* from, char* to) {
    const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    for (char* page = from; page < to; page += pageSize) {
        if (::mincore(page, pageSize, &resident) == 0 || errno != ENOMEM) {
            return true;
        }
    }
    return false;
}

TEST(GrowingBlockTest, TrimsAMappingThatIsNotOnALargePage) {
    // The first growth, to 64 bytes, comes from malloc. The 1 MiB and 5 MiB growths take mappings
    // from pageAfterLargePage.
    GrowingBlock block(pageAfterLargePage);
    block.growTo(64);
    fill(block, 0);
    std::size_t filled = block.capacity();
    for (const std::size_t capacity : {std::size_t(1) << 20, std::size_t(5) << 20}) {
        block.growTo(capacity);
        ASSERT_FALSE(handedOut.empty());
        const Mapping given = handedOut.back();
        char* const data = static_cast<char*>(block.data());
        // The block must start on a large page inside the mapping it was given, and leave the
        // unaligned slack at both ends unmapped.
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(data) % largePage, 0u);
        ASSERT_GE(data, given.start);
        ASSERT_LE(data + block.capacity(), given.start + given.span)
            << "the block runs past the mapping it was given";
        EXPECT_FALSE(anyPageMapped(given.start, data)) << "the slack before it is kept";
        EXPECT_FALSE(anyPageMapped(data + block.capacity(), given.start + given.span))
            << "the slack after it is kept";
        EXPECT_EQ(firstWrongByte(block, filled), filled) << "after growing to " << capacity;
        fill(block, filled);
        filled = block.capacity();
    }
    GrowingBlock moved(std::move(block));
    const std::size_t mappingsBefore = handedOut.size();
    // A growth to 9 MiB after the move must call the same mapper exactly once more.
    moved.growTo(9 << 20);
    EXPECT_EQ(handedOut.size(), mappingsBefore + 1) << "a moved block keeps its mapper";
    EXPECT_EQ(firstWrongByte(moved, filled), filled);
}

TEST(GrowingBlockTest, KeepsItsBytesThroughEveryKindOfGrowth) {
    // Sizes just below, at and just above 1 MiB, then 5 MiB and 64 MiB, so growth crosses each
    // storage kind.
    const std::vector<std::size_t> capacities = {
        64, 4096, (1 << 20) - 8, 1 << 20, (1 << 20) + 4096, 5 << 20, 64 << 20};
    GrowingBlock block;
    std::size_t filled = 0;
    for (const std::size_t capacity : capacities) {
        block.growTo(capacity);
        // The capacity may exceed the request, so filled follows the real capacity, not the
        // requested one.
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
    // Move assignment replaces a block that already has storage of its own.
    assigned = std::move(moved);
    EXPECT_EQ(firstWrongByte(assigned, filled), filled);
    // After release the block holds nothing, and its capacity reads 0.
    assigned.release();
    EXPECT_EQ(assigned.capacity(), 0u);
}

} // namespace
} // namespace trackloom
