// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QLineEdit;
class QUndoStack;
class QWidget;

namespace trackloom {

// Ctrl+Z undoes the last step of `history` and Ctrl+Shift+Z or Ctrl+Y redoes it, wherever the
// keyboard is in `window`. The boxes whose typing is a change of the table give these keys up
// to the history, so that their own undo never becomes a further change; `ownHistoryBox` (whose
// text is no part of the table) keeps them while it has typing of its own to undo or redo.
void addUndoKeys(QWidget& window, QUndoStack& history, const QList<QLineEdit*>& tableBoxes,
                 QLineEdit& ownHistoryBox);

} // namespace trackloom
