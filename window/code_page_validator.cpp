/*
 * Accepts a line edit's text only when fitsCodePage passes it and it holds no semicolon; anything
 * else is Invalid, never Intermediate.
 */
#include "code_page_validator.h"

#include "code_page.h"

namespace trackloom {

QValidator::State CodePageValidator::validate(QString& input, int& /*position*/) const {
    return fitsCodePage(input) && !input.contains(QLatin1Char(';')) ? Acceptable : Invalid;
}

} // namespace trackloom
