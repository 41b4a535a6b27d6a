#include "storable_text_box.h"

#include "refusal_notice.h"

#include <QLineEdit>

namespace trackloom {

// The box has a validator of its own, so a refusal is told at the box it came from.
void acceptOnlyStorableText(QLineEdit& box, StorableTextValidator::StoredValue storedValue) {
    auto* validator = new StorableTextValidator(std::move(storedValue), &box);
    box.setValidator(validator);
    QObject::connect(validator, &StorableTextValidator::refused, &box,
                     [&box](const QString& reason) { showRefusalAt(box, reason); });
}

} // namespace trackloom
