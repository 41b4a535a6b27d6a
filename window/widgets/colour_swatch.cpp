#include "colour_swatch.h"

namespace trackloom {

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    setColour(Qt::black);
}

void ColourSwatch::setColour(const QColor& colour) {
    colour_ = colour;
    QPalette shown = palette();
    shown.setColor(QPalette::Window, colour);
    setPalette(shown);
}

} // namespace trackloom
