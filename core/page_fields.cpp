// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_fields.h"

#include "numeric_text.h"
#include "text_case.h"

#include <algorithm>

namespace trackloom {

// Walks the five slider fields in order and returns a pointer into the constant table, so it stays
// valid for the whole run; the first tag that matches, ignoring case, wins.
const SliderField* sliderFieldFor(std::string_view label) {
    const auto found =
        std::find_if(sliderFields.begin(), sliderFields.end(),
                     [&](const SliderField& field) { return equalsIgnoreCase(field.tag, label); });
    return found == sliderFields.end() ? nullptr : &*found;
}

bool isWithinSlider(std::string_view value, const SliderField& field) {
    return isNumberWithin(value, field.minimum, field.maximum);
}

int sliderValueFor(std::string_view value, const SliderField& field) {
    // isWithinSlider has already found the text numeric, so numericValue holds a number here. The
    // range is tested before rounding: on a 0 to 100 slider "99.5" rounds to 100, while "100.4"
    // shows 0.
    return isWithinSlider(value, field) ? static_cast<int>(roundHalfEven(*numericValue(value))) : 0;
}

// Compares the label, ignoring case, with each number-box tag.
bool isNumberBoxLabel(std::string_view label) {
    return std::any_of(numberBoxTags.begin(), numberBoxTags.end(),
                       [&](std::string_view tag) { return equalsIgnoreCase(tag, label); });
}

} // namespace trackloom
