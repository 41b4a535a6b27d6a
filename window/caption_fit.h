// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

namespace trackloom {

// Whether every one-line caption in the window, of a label or a button, fits in its rectangle in
// the control's own font. Wrapped labels are left to the relayout that sizes them.
bool captionsFit(const QWidget& window);

// Steps the window's font down by half points, to no less than `smallest`, until every caption
// fits. `relayout` runs first and after each step: it sizes the wrapped labels to their text and
// says whether every one of them fits its room. The layout stays where it is: only the text gets
// smaller.
void shrinkFontUntilCaptionsFit(QWidget& window, qreal smallest,
                                const std::function<bool()>& relayout);

} // namespace trackloom
