// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QRect>

namespace trackloom {

// One stroke of a bracket mark under a slider: pure green, filled, without behaviour.
class GreenLine : public QFrame {
    Q_OBJECT

  public:
    GreenLine(const QString& name, const QRect& area, QWidget* parent);
};

} // namespace trackloom
