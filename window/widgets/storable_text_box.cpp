// SPDX-License-Identifier: GPL-3.0-or-later
#include "storable_text_box.h"

#include "number_text_validator.h"
#include "refusal_notice.h"

#include <QLineEdit>

namespace trackloom {

namespace {

// The box has a validator of its own, so a refusal is told at the box it came from.
void validateWith(QLineEdit& box, StorableTextValidator* validator) {
    box.setValidator(validator);
    QObject::connect(validator, &StorableTextValidator::refused, &box,
                     [&box](const QString& reason) { showRefusalAt(box, reason); });
}

} // namespace

void acceptOnlyStorableText(QLineEdit& box, StorableTextValidator::StoredValue storedValue) {
    validateWith(box, new StorableTextValidator(std::move(storedValue), &box));
}

void acceptOnlyNumberText(QLineEdit& box) {
    validateWith(box, new NumberTextValidator(&box));
}

} // namespace trackloom
