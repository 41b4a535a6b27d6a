// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QSlider;

namespace trackloom {

// A slider has no room for its number: the number shows in a tooltip while the handle is
// dragged and when the pointer rests on the slider.
void showValueInTooltip(QSlider& slider);

} // namespace trackloom
