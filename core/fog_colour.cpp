// SPDX-License-Identifier: GPL-3.0-or-later
#include "fog_colour.h"

#include "numeric_text.h"
#include "trimming.h"

namespace trackloom {

namespace {

// The one separator fogColourParts looks for and fogColourValue writes between components, so
// values this file writes split back into the same three parts.
constexpr char blank = ' ';

// Anything numericValue rejects, and anything at or below 0, gives 0; anything at or above 255
// gives 255. Only values strictly between are rounded, so the cast to int never sees a value out
// of range.
int componentFrom(std::string_view part) {
    const auto number = numericValue(part);
    if (!number || *number <= 0) {
        return 0;
    }
    if (*number >= fogColourMaximum) {
        return fogColourMaximum;
    }
    return static_cast<int>(roundHalfEven(*number));
}

} // namespace

std::array<std::string_view, 3> fogColourParts(std::string_view value) {
    const std::string_view text = trimmed(value, isBlank);
    const auto firstBlank = text.find(blank);
    if (firstBlank == std::string_view::npos) {
        return {text, {}, {}};
    }
    const auto lastBlank = text.rfind(blank);
    // Green keeps the first blank and anything up to the last: "10 20 30" gives " 20", while "10
    // 30" has one blank, so green is empty and blue is "30".
    return {text.substr(0, firstBlank), text.substr(firstBlank, lastBlank - firstBlank),
            text.substr(lastBlank + 1)};
}

FogColour fogColourFromValue(std::string_view value) {
    const auto [red, green, blue] = fogColourParts(value);
    return {componentFrom(red), componentFrom(green), componentFrom(blue)};
}

bool isFogColourValue(std::string_view value) {
    for (const std::string_view part : fogColourParts(value)) {
        // One part outside 0 to 255 is enough to reject the whole value.
        if (!isNumberWithin(part, 0, fogColourMaximum)) {
            return false;
        }
    }
    return true;
}

std::string fogColourValue(const FogColour& colour) {
    return std::to_string(colour.red) + blank + std::to_string(colour.green) + blank +
           std::to_string(colour.blue);
}

} // namespace trackloom
