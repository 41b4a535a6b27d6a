// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storable_text_validator.h"

namespace trackloom {

// A number box's validator: besides what the file cannot hold, it refuses every character that
// cannot be part of a number where it stands, so the box only ever holds a number or the start
// of one.
class NumberTextValidator : public StorableTextValidator {
    Q_OBJECT

  public:
    explicit NumberTextValidator(QObject* parent);
    State validate(QString& input, int& position) const override;
};

} // namespace trackloom
