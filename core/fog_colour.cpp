#include "fog_colour.h"

#include "numeric_text.h"

namespace trackloom {

namespace {

constexpr char blank = ' ';

int componentFrom(std::string_view part) {
    const auto number = numericValue(part);
    if (!number || *number <= 0) {
        return 0;
    }
    if (*number >= 255) {
        return 255;
    }
    return static_cast<int>(roundHalfEven(*number));
}

std::string_view withoutOuterBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

} // namespace

FogColour fogColourFromValue(std::string_view value) {
    const std::string_view text = withoutOuterBlanks(value);
    const auto firstBlank = text.find(blank);
    if (firstBlank == std::string_view::npos) {
        return {componentFrom(text), 0, 0};
    }
    const auto lastBlank = text.rfind(blank);
    return {componentFrom(text.substr(0, firstBlank)),
            componentFrom(text.substr(firstBlank, lastBlank - firstBlank)),
            componentFrom(text.substr(lastBlank + 1))};
}

std::string fogColourValue(const FogColour& colour) {
    return std::to_string(colour.red) + blank + std::to_string(colour.green) + blank +
           std::to_string(colour.blue);
}

} // namespace trackloom
