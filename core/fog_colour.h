// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace trackloom {

struct FogColour {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const FogColour&) const = default;
};

inline constexpr int fogColourMaximum = 255;

// The parts of a FOGCOLOR value, blanks around the whole left out: red before the first blank,
// green between the first and the last, blue after the last. A part that is missing is empty.
std::array<std::string_view, 3> fogColourParts(std::string_view value);

// A part that is missing or not a number counts as 0, and every part is clamped to 0..255, so
// any stored text gives a colour.
FogColour fogColourFromValue(std::string_view value);

// Whether the swatch shows the value as it is stored: three numbers of 0 to 255.
bool isFogColourValue(std::string_view value);

// The stored form: the three components as decimal digits, separated by single blanks.
std::string fogColourValue(const FogColour& colour);

} // namespace trackloom
