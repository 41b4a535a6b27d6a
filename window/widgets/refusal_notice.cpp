#include "refusal_notice.h"

#include <QApplication>
#include <QString>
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
}

} // namespace trackloom
