// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace trackloom {

class Dialogs;

// Shows `text` in a message box over `window` once the event loop runs, that is once the window
// is up: a user who started the program from a launcher sees no standard error.
void noticeOnceShown(QWidget& window, Dialogs& dialogs, const QString& text);

} // namespace trackloom
