// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace trackloom {

// The attributes that the Light and Fog pages show on sliders, with the range a slider covers:
// a stored value outside it, or not a number, shows as 0.
struct SliderField {
    std::string_view tag;
    int minimum;
    int maximum;
};

inline constexpr std::array<SliderField, 5> sliderFields = {{
    {"farclip", 0, 20000},
    {"fogstart", 0, 20000},
    {"worldrgbper", 0, 100},
    {"modelrgbper", 0, 100},
    {"instancergbper", 0, 100},
}};

// The slider that shows a label, in any letter case; nothing when no slider does.
const SliderField* sliderFieldFor(std::string_view label);
// Whether the slider shows the stored value as it is: a number within the slider's range.
bool isWithinSlider(std::string_view value, const SliderField& field);
// What a slider shows for a stored value: the value made whole when it is within the slider's
// range before rounding, else 0.
int sliderValueFor(std::string_view value, const SliderField& field);

// The attributes shown in the Fog page's number boxes, which show a value only when it is
// numeric.
inline constexpr std::array<std::string_view, 2> numberBoxTags = {"vertfogstart", "vertfogend"};

bool isNumberBoxLabel(std::string_view label);

// Holds the name and author, split by the Name page.
inline constexpr std::string_view nameTag = "name";
// Three numbers of 0 to 255, shown by the Fog page's swatch.
inline constexpr std::string_view fogColourTag = "fogcolor";

} // namespace trackloom
