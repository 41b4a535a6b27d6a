// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>

namespace trackloom {

// A plain area that shows one colour as its background, and says it in numbers to assistive
// technology.
class ColourSwatch : public QFrame {
    Q_OBJECT

  public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

  signals:
    // The colour shown changed; `description` says it in numbers.
    void colourChanged(const QString& description);

  private:
    QColor colour_;
};

} // namespace trackloom
