// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_button.h"

#include "contrast.h"

#include <QPainter>

namespace trackloom {

namespace {

constexpr int barThickness = 2;
constexpr int barInset = 3;

} // namespace

PageButton::PageButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setCheckable(true);
}

void PageButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!isChecked()) {
        return;
    }
    QPainter painter(this);
    // The bar's colour comes from legibleOn, given the button's background and its caption colour.
    const QColor bar =
        legibleOn(palette().color(QPalette::Button), palette().color(QPalette::ButtonText));
    // Inset 3 on the left, right and bottom and 2 thick: on an 80×30 button the bar covers x 3 to
    // 76 and y 25 to 26.
    painter.fillRect(
        QRect(barInset, height() - barInset - barThickness, width() - 2 * barInset, barThickness),
        bar);
}

} // namespace trackloom
