// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>

namespace trackloom {

// A horizontal slider whose tick marks are drawn in the text colour. The style draws them a
// shade darker than the background, which leaves them unseen in a dark palette.
class TickedSlider : public QSlider {
    Q_OBJECT

  public:
    explicit TickedSlider(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace trackloom
