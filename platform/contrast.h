// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace trackloom {

// The least contrast between a mark that shows state (focus, a checked button, a tick) and what
// it is drawn on, for people with low vision to tell it.
constexpr double legibleContrast = 3.0;

// The contrast ratio of two colours by their relative luminance, from 1 (alike) to 21 (black
// on white).
double contrastRatio(const QColor& first, const QColor& second);

// `preferred` where it stands out from `background` by legibleContrast; otherwise black or white,
// whichever stands out more (one of them always does).
QColor legibleOn(const QColor& background, const QColor& preferred);

} // namespace trackloom
