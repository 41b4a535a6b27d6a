// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_text.h"

#include "trimming.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace trackloom {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

// The number itself, without the blanks around it; nothing when the text has another form.
std::optional<std::string_view> numberPart(std::string_view text) {
    text = trimmed(text, isBlank);
    if (text.empty()) {
        return std::nullopt;
    }

    std::size_t at = 0;
    if (isSign(text[at])) {
        ++at;
    }
    const std::size_t integerEnd = skipDigits(text, at);
    std::size_t digits = integerEnd - at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        digits += fractionEnd - (at + 1);
        at = fractionEnd;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && isSign(text[at])) {
            ++at;
        }
        const std::size_t exponentEnd = skipDigits(text, at);
        if (exponentEnd == at) {
            return std::nullopt;
        }
        at = exponentEnd;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return text;
}

// The process may run under a locale whose decimal mark is not a point; ours always is.
locale_t pointLocale() {
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return locale;
}

} // namespace

bool isNumeric(std::string_view text) {
    return numberPart(text).has_value();
}

// Every unfinished form lacks exactly one digit at its end.
bool canBecomeNumeric(std::string_view text) {
    return isNumeric(text) || isNumeric(std::string(text) + '0');
}

std::optional<double> numericValue(std::string_view text) {
    const auto number = numberPart(text);
    if (!number) {
        return std::nullopt;
    }
    const std::string terminated(*number);
    // strtod_l gives +-HUGE_VAL on overflow and 0 on underflow, which is what the callers want.
    return strtod_l(terminated.c_str(), nullptr, pointLocale());
}

double roundHalfEven(double number) {
    const double below = std::floor(number);
    const double fraction = number - below;
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1;
}

bool isNumberWithin(std::string_view text, double minimum, double maximum) {
    const auto number = numericValue(text);
    return number && *number >= minimum && *number <= maximum;
}

} // namespace trackloom
