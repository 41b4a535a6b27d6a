// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace trackloom {

// Tells the user why what was just typed or pasted into `control` was not taken: a beep, and the
// reason in a tooltip under the control for a few seconds.
void showRefusalAt(QWidget& control, const QString& reason);

// Says the reason to assistive technology as the control's description, for as long as the
// tooltip shows.
void announceRefusal(QWidget& control, const QString& reason);

} // namespace trackloom
