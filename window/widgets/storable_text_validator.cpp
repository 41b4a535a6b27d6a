#include "storable_text_validator.h"

#include "code_page.h"
#include "storable_text.h"

namespace trackloom {

StorableTextValidator::StorableTextValidator(StoredValue storedValue, QObject* parent)
    : QValidator(parent), storedValue_(std::move(storedValue)) {}

QValidator::State StorableTextValidator::validate(QString& input, int& /*position*/) const {
    const auto bytes = encodeCodePage(input);
    if (!bytes || valueRefusal(storedValue_(*bytes))) {
        return Invalid;
    }
    return Acceptable;
}

} // namespace trackloom
