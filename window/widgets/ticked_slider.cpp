// SPDX-License-Identifier: GPL-3.0-or-later
#include "ticked_slider.h"

#include "contrast.h"

#include <QStyleOptionSlider>
#include <QStylePainter>

namespace trackloom {

TickedSlider::TickedSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

// The ticks stand where the style would put them: under the middle of the handle at each step,
// in the strip between the groove and the bottom edge.
void TickedSlider::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Either side, or both, can be ticked, and each is drawn separately.
    const bool below = (tickPosition() & TicksBelow) != 0;
    const bool above = (tickPosition() & TicksAbove) != 0;
    // With no tick interval set, the page step spaces the ticks; if that is 0 as well, no ticks
    // are drawn.
    const int interval = tickInterval() > 0 ? tickInterval() : pageStep();
    if ((below || above) && interval > 0) {
        const int handle = style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
        const int span = style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, this);
        const int length = style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &option, this);
        painter.setPen(
            legibleOn(palette().color(backgroundRole()), palette().color(foregroundRole())));
        // A long long counter keeps value + interval from overflowing int when the maximum is near
        // INT_MAX.
        for (long long value = minimum(); value <= maximum(); value += interval) {
            // The position is measured over the space the handle's left edge can travel, then
            // moved by half a handle: with a span of 100 and a range of 0 to 10, a value of 5
            // lands at 50 + handle/2.
            const int x =
                QStyle::sliderPositionFromValue(minimum(), maximum(), static_cast<int>(value), span,
                                                option.upsideDown) +
                handle / 2;
            if (below) {
                // A tick below runs up from the bottom row, as long as the style's tick offset.
                painter.drawLine(x, height() - 1 - length, x, height() - 1);
            }
            if (above) {
                painter.drawLine(x, 0, x, length);
            }
        }
    }
    // Only the groove and handle are drawn, so the style's own faint ticks never appear; they are
    // painted after the ticks so the handle covers them.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    painter.drawComplexControl(QStyle::CC_Slider, option);
}

} // namespace trackloom
