// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_swatch.h"

#include "accessible_roles.h"

namespace trackloom {

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    // A picture of a colour, not a window of its own.
    setAccessibleRole(*this, QAccessible::Graphic);
    // Going through setColour sets the palette and description from the start, so a new swatch is
    // black and already described.
    setColour(Qt::black);
}

void ColourSwatch::setColour(const QColor& colour) {
    colour_ = colour;
    QPalette shown = palette();
    shown.setColor(QPalette::Window, colour);
    setPalette(shown);
    // The colour is put into numbers because a screen reader cannot convey a background.
    setAccessibleDescription(QStringLiteral("red %1, green %2, blue %3")
                                 .arg(colour.red())
                                 .arg(colour.green())
                                 .arg(colour.blue()));
    // This is emitted on every call, even when the colour is the same as before.
    emit colourChanged(accessibleDescription());
}

} // namespace trackloom
