#include "storable_text_box.h"

#include "refusal_notice.h"
#include "storable_text_validator.h"

#include <QLineEdit>

namespace trackloom {

// The box has a validator of its own, so a refusal is told at the box it came from.
void acceptOnlyStorableText(QLineEdit& box) {
    auto* validator = new StorableTextValidator(&box);
    box.setValidator(validator);
    QObject::connect(validator, &StorableTextValidator::refused, &box,
                     [&box](const QString& reason) { showRefusalAt(box, reason); });
}

} // namespace trackloom
