// SPDX-License-Identifier: GPL-3.0-or-later
#include "caption_fit.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace trackloom {

namespace {

// Lays the text out in the contents rectangle with the label's alignment; e.g. a text 120 pixels
// wide in a 100-pixel room does not fit.
bool labelFits(const QLabel& label) {
    const QRect room = label.contentsRect();
    const QRect needed =
        label.fontMetrics().boundingRect(room, static_cast<int>(label.alignment()), label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The style gives the contents rectangle inside the frame and padding; the text is measured
// centred, with '&' taken as a mnemonic marker.
bool buttonFits(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QRect needed = button.fontMetrics().boundingRect(
        room, Qt::AlignCenter | Qt::TextShowMnemonic, button.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

} // namespace

// Returns false at the first caption that does not fit; empty captions are skipped, and wrapped
// labels too.
bool captionsFit(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->wordWrap() && !label->text().isEmpty() && !labelFits(*label)) {
            return false;
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->text().isEmpty() && !buttonFits(*button)) {
            return false;
        }
    }
    return true;
}

void shrinkFontUntilCaptionsFit(QWidget& window, qreal smallest,
                                const std::function<bool()>& relayout) {
    QFont font = window.font();
    bool wrappedFit = relayout();
    // Stops once relayout and captionsFit both pass, or when one more half-point step would go
    // below smallest: from 9 pt with smallest 8 it tries 8.5 and 8, then stops even if the
    // captions still do not fit.
    while (!(wrappedFit && captionsFit(window)) && font.pointSizeF() - 0.5 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        window.setFont(font);
        wrappedFit = relayout();
    }
}

} // namespace trackloom
