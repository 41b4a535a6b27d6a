// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace trackloom::reliability {

// While one lives, every allocation of at least `bytes` throws std::bad_alloc, as it would under
// a memory limit; smaller ones still succeed, so the test around it keeps working. The test
// binary that links this replaces the global operator new.
class LargeAllocationFailure {
  public:
    explicit LargeAllocationFailure(std::size_t bytes);
    LargeAllocationFailure(const LargeAllocationFailure&) = delete;
    LargeAllocationFailure& operator=(const LargeAllocationFailure&) = delete;
    ~LargeAllocationFailure();
};

} // namespace trackloom::reliability
