// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace trackloom {

// A text is numeric when it reads as a plain decimal number: optional blanks, an optional sign,
// digits with at most one decimal point, an optional exponent, optional blanks. Nothing else
// counts (no separators, currency signs or hexadecimal forms), and the empty text does not.
bool isNumeric(std::string_view text);

// Whether more typing can still make the text numeric: it is numeric, or a start of a numeric
// text (empty, a lone sign or point, a number that ends in its exponent's letter or sign).
bool canBecomeNumeric(std::string_view text);

// The number a numeric text stands for; nothing when the text is not numeric. Magnitudes beyond
// a double come back as infinities, so they fail every range test.
std::optional<double> numericValue(std::string_view text);

// The nearest whole number, a half going to the even neighbour (12.5 -> 12, 13.5 -> 14).
double roundHalfEven(double number);

// Whether the text is numeric and its number lies within the range, ends included.
bool isNumberWithin(std::string_view text, double minimum, double maximum);

} // namespace trackloom
