// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trackloom {

// What a description file can hold: a label or value passes when writing it and reading the
// file back gives the same entry. Texts are the file's bytes; every byte is a character of its
// code page. Each answer says why a text cannot be stored, or nothing when it can.

// A label is one word: not empty, no blank or control character (the first ends the label),
// no semicolon (it starts a comment).
std::optional<std::string> labelRefusal(std::string_view label);

// A value holds no line break (it starts a new line) and no semicolon (it starts a comment),
// and neither starts nor ends with a blank or control character, which reading drops.
std::optional<std::string> valueRefusal(std::string_view value);

} // namespace trackloom
