#include "storable_text_validator.h"

#include "code_page.h"

namespace trackloom {

QValidator::State StorableTextValidator::validate(QString& input, int& /*position*/) const {
    return fitsCodePage(input) && !input.contains(QLatin1Char(';')) ? Acceptable : Invalid;
}

} // namespace trackloom
