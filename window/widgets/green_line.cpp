// SPDX-License-Identifier: GPL-3.0-or-later
#include "green_line.h"

#include "accessible_roles.h"

namespace trackloom {

GreenLine::GreenLine(const QString& name, const QRect& area, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setGeometry(area);
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(0, 255, 0));
    setPalette(green);
    // Clicks pass through the line to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // To assistive technology it is a separator, not a frame or window.
    setAccessibleRole(*this, QAccessible::Separator);
}

} // namespace trackloom
