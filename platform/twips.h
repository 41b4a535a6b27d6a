// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace trackloom {

// A twip is 1/1440 inch; the window and the folder browser lay themselves out in twips at their
// logical DPI.
constexpr int twipsPerInch = 1440;

inline int twipsToPixels(int twips, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / twipsPerInch));
}

} // namespace trackloom
