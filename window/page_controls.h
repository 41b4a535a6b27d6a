// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page_fields.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace trackloom {

// A place in twips inside the control's container.
struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

// The pages in the order of their buttons; a page's number is its button's.
enum Page { NamePage = 0, LightPage = 1, FogPage = 2, AttributesPage = 3 };
inline constexpr std::size_t pageCount = 4;

// A slider: the attribute it shows with its range, the page it sits on, the distance between
// its ticks and its place on the page.
struct SliderControl {
    SliderField field;
    Page page;
    int tickInterval;
    TwipRect area;
};

// A number box: the attribute it shows, its page and its place there.
struct NumberBoxControl {
    std::string_view tag;
    Page page;
    TwipRect area;
};

namespace detail {

constexpr SliderField sliderField(std::string_view tag) {
    for (const SliderField& field : sliderFields) {
        if (field.tag == tag) {
            return field;
        }
    }
    throw "no slider field has this tag";
}

} // namespace detail

// The window's sliders; a slider's object name, editSld(i), counts in this order.
inline constexpr std::array<SliderControl, sliderFields.size()> sliderControls = {{
    {detail::sliderField("farclip"), FogPage, 2000, {1080, 330, 4935, 375}},
    {detail::sliderField("fogstart"), FogPage, 2000, {1080, 930, 4935, 375}},
    {detail::sliderField("worldrgbper"), LightPage, 10, {960, 330, 5175, 375}},
    {detail::sliderField("modelrgbper"), LightPage, 10, {960, 930, 5175, 375}},
    {detail::sliderField("instancergbper"), LightPage, 10, {960, 1560, 5175, 375}},
}};

// The window's number boxes; a box's object name, editNumeric(i), counts in this order.
inline constexpr std::array<NumberBoxControl, numberBoxTags.size()> numberBoxControls = {{
    {"vertfogstart", FogPage, {1320, 2490, 4575, 315}},
    {"vertfogend", FogPage, {1320, 3090, 4575, 315}},
}};

namespace detail {

constexpr bool eachSliderFieldHasOneControl() {
    for (const SliderField& field : sliderFields) {
        int controls = 0;
        for (const SliderControl& control : sliderControls) {
            controls += control.field.tag == field.tag ? 1 : 0;
        }
        if (controls != 1) {
            return false;
        }
    }
    return true;
}

constexpr bool eachNumberBoxTagHasOneControl() {
    for (std::string_view tag : numberBoxTags) {
        int controls = 0;
        for (const NumberBoxControl& control : numberBoxControls) {
            controls += control.tag == tag ? 1 : 0;
        }
        if (controls != 1) {
            return false;
        }
    }
    return true;
}

} // namespace detail

static_assert(detail::eachSliderFieldHasOneControl());
static_assert(detail::eachNumberBoxTagHasOneControl());

} // namespace trackloom
