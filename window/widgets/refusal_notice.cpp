// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusal_notice.h"

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace trackloom {

namespace {

constexpr int shownMilliseconds = 5000;

} // namespace

void showRefusalAt(QWidget& control, const QString& reason) {
    QApplication::beep();
    QToolTip::showText(control.mapToGlobal(QPoint(0, control.height())), reason, &control,
                       control.rect(), shownMilliseconds);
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
