// SPDX-License-Identifier: GPL-3.0-or-later
#include "slider_value_tip.h"

#include <QSlider>
#include <QStyle>
#include <QToolTip>

namespace trackloom {

namespace {

// Over the handle, where the eye is while dragging.
QPoint handlePoint(const QSlider& slider, int value) {
    // The position is measured over the slider's whole width, and the tip is placed at its top
    // edge.
    const int x = QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), value,
                                                  slider.width(), slider.invertedAppearance());
    return slider.mapToGlobal(QPoint(x, 0));
}

} // namespace

void showValueInTooltip(QSlider& slider) {
    // The tooltip text is kept current, so resting the pointer on the slider shows the value it
    // has now.
    const auto setTip = [&slider](int value) { slider.setToolTip(QString::number(value)); };
    setTip(slider.value());
    QObject::connect(&slider, &QSlider::valueChanged, &slider, setTip);
    // sliderMoved comes only while the handle is dragged, and the tip is shown at once at the new
    // position instead of waiting for a hover.
    QObject::connect(&slider, &QSlider::sliderMoved, &slider, [&slider](int value) {
        QToolTip::showText(handlePoint(slider, value), QString::number(value), &slider);
    });
}

} // namespace trackloom
