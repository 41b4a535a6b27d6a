// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace trackloom {

// A button that brings a page to the front and stays down while the page is shown. The style
// draws a button that is down only a shade darker, which a dark palette all but hides; a bar
// along the bottom in the caption's colour tells the checked button apart in any palette.
class PageButton : public QPushButton {
    Q_OBJECT

  public:
    PageButton(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace trackloom
