#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

namespace trackloom {

// Whether every caption in the window fits inside its control in the control's own font: one
// line in its rectangle for labels and buttons, every line in its height for wrapped labels.
bool captionsFit(const QWidget& window);

// Steps the window's font down by half points, to no less than `smallest`, until every caption
// fits, calling `relayout` after each step for controls that take the size of their text. The
// layout stays where it is: only the text gets smaller.
void shrinkFontUntilCaptionsFit(QWidget& window, qreal smallest,
                                const std::function<void()>& relayout);

} // namespace trackloom
