// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text_validator.h"

#include "code_page.h"
#include "numeric_text.h"

namespace trackloom {

// A number box stores its text as it is.
NumberTextValidator::NumberTextValidator(QObject* parent)
    : StorableTextValidator([](const std::string& text) { return text; }, parent) {}

QValidator::State NumberTextValidator::validate(QString& input, int& position) const {
    if (StorableTextValidator::validate(input, position) == Invalid) {
        return Invalid;
    }
    // Every character the file can hold is one byte of its code page, so bytes and characters
    // count alike.
    const std::string bytes = encodeCodePage(input).value_or(std::string());
    if (canBecomeNumeric(bytes)) {
        return Acceptable;
    }
    // A start that can no longer become a number stays so however it goes on: the shortest
    // such start ends on the character to blame, found in a few passes even in a long paste.
    std::size_t good = 0;
    std::size_t bad = bytes.size();
    while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        (canBecomeNumeric(std::string_view(bytes).substr(0, middle)) ? good : bad) = middle;
    }
    emit refused(refusedCharacter(
        input.at(static_cast<qsizetype>(bad - 1)).unicode(),
        QStringLiteral("a number is digits with at most one point, an optional sign before them "
                       "and an optional exponent after them")));
    return Invalid;
}

} // namespace trackloom
