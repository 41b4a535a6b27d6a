// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusal_notice.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

namespace trackloom {

namespace {

constexpr int shownMilliseconds = 5000;

QLabel* shownToolTip() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("qtooltip_label") && top->isVisible()) {
            return qobject_cast<QLabel*>(top);
        }
    }
    return nullptr;
}

// The part of the screen under the control that no panel or dock covers.
QRect freeScreenArea(const QWidget& control) {
    const QScreen* screen = QGuiApplication::screenAt(control.mapToGlobal(control.rect().center()));
    return (screen != nullptr ? screen : control.screen())->availableGeometry();
}

// Qt keeps a tooltip inside the whole screen only, panels included, and leaves out any frame the
// window system draws round it; a reason has to be read whole, so its tip, frame and all, is
// wrapped to the free area's width and placed under the control, or above it where the space
// below is too small, and never past an edge.
void keepInside(QLabel& tip, const QWidget& control) {
    const QRect area = freeScreenArea(control);
    const QSize frame = tip.frameGeometry().size() - tip.size();
    if (tip.width() + frame.width() > area.width()) {
        const int width = area.width() - frame.width();
        tip.setWordWrap(true);
        tip.resize(width, tip.heightForWidth(width));
    }
    const QSize outer = tip.size() + frame;
    const QRect box(control.mapToGlobal(QPoint(0, 0)), control.size());
    QPoint place(box.left(), box.bottom() + 1);
    if (place.y() + outer.height() > area.bottom() + 1) {
        place.setY(box.top() - outer.height());
    }
    place.setX(std::clamp(place.x(), area.left(),
                          std::max(area.left(), area.right() + 1 - outer.width())));
    place.setY(std::clamp(place.y(), area.top(),
                          std::max(area.top(), area.bottom() + 1 - outer.height())));
    tip.move(place);
}

} // namespace

void showRefusalAt(QWidget& control, const QString& reason) {
    QApplication::beep();
    QToolTip::showText(control.mapToGlobal(QPoint(0, control.height())), reason, &control,
                       control.rect(), shownMilliseconds);
    if (QLabel* tip = shownToolTip()) {
        keepInside(*tip, control);
    }
    announceRefusal(control, reason);
}

// A tooltip is only drawn; a screen reader speaks a change of the focused control's
// description. Cleared first, so that the same reason twice is a change twice; and cleared when
// the tooltip goes, so that the control is not described by an old refusal when next visited.
void announceRefusal(QWidget& control, const QString& reason) {
    control.setAccessibleDescription(QString());
    control.setAccessibleDescription(reason);
    QTimer::singleShot(shownMilliseconds, &control, [&control, reason] {
        if (control.accessibleDescription() == reason) {
            control.setAccessibleDescription(QString());
        }
    });
}

} // namespace trackloom
