// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

namespace trackloom {

// Gives `control` the role a screen reader should speak it by, in place of the one Qt derives
// from its class (a QFrame is spoken as a window-like "frame", a checkable QPushButton as a check
// box). The name and states come from the control as usual; a checkable button that is given
// the role of a radio button also says whether it is checked. Needs installAccessibleRoles().
void setAccessibleRole(QWidget& control, QAccessible::Role role);

// Makes assistive technology use the roles set above, and speak a drop-down list that has an
// accessible name by that name (Qt on Linux speaks it by its current entry instead). Installed
// once per program; later calls do nothing.
void installAccessibleRoles();

} // namespace trackloom
