// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace trackloom {

namespace {

double linear(double channel) {
    // Undoes the sRGB curve of one channel in 0..1. For example, 0.5 gives (0.555 / 1.055)^2.4,
    // about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    // Green weighs most. White gives 1 and black gives 0.
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    // Adding 0.05 to both keeps the ratio finite for black: black on white gives 1.05 / 0.05 = 21.
    // Taking the larger value over the smaller makes the argument order irrelevant.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor legibleOn(const QColor& background, const QColor& preferred) {
    if (contrastRatio(background, preferred) >= legibleContrast) {
        return preferred;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie between the two, black is chosen.
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

} // namespace trackloom
