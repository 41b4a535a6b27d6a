// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace trackloom::cli {

// How texts leave the program. Texts of a description file are Windows-1252 bytes, names are the
// file system's bytes (see text_codec.h); both come out as UTF-8.

// Plain output keeps one record a line: every control character (C0, DEL and C1) shows as \xHH,
// so a line feed in a name cannot split a line and no text can drive the terminal.
std::string plainText(std::string_view utf8);
std::string plainFileText(std::string_view bytes);
// A name as the window shows it.
std::string plainName(std::string_view bytes);

// A JSON string literal, quotes included, of text that is already UTF-8.
std::string jsonString(std::string_view utf8);
std::string jsonFileText(std::string_view bytes);
// Lossless: a byte that is not part of a UTF-8 character is the lone surrogate U+DC00 + byte,
// which Python's json and os.fsencode turn back into the byte.
std::string jsonName(std::string_view bytes);

} // namespace trackloom::cli
