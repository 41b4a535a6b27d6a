// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trackloom {

// Every crossing between bytes and text goes through here, so the window, trackloom-cli and its
// JSON agree on what a byte means.

// Description files hold Windows-1252 bytes. The five bytes that code page leaves undefined map
// to the control characters of the same code, so every byte has a character and survives a
// round trip.
char32_t windows1252Character(unsigned char byte);
// Nothing when the character has no byte in the code page.
std::optional<char> windows1252Byte(char32_t character);

// The bytes shown as UTF-8, for terminals and tools that read UTF-8.
std::string utf8FromWindows1252(std::string_view bytes);
// Nothing when the text is not UTF-8 or holds a character outside the code page.
std::optional<std::string> windows1252FromUtf8(std::string_view text);

// The character the UTF-8 sequence at the start of `bytes` encodes and how many bytes it takes;
// length 0 when the bytes there are not UTF-8 (a stray continuation byte, a cut-off sequence, an
// overlong form, a surrogate or a value beyond U+10FFFF).
struct Utf8Character {
    char32_t character = 0;
    std::size_t length = 0;
};
Utf8Character firstUtf8Character(std::string_view bytes);
void appendUtf8(std::string& out, char32_t character);

// File names are bytes, often not UTF-8 when they come from old Windows archives. As text, a name
// is its UTF-8 characters with each byte that is not part of one as the lone surrogate
// U+DC00 + byte: the convention of Python's os.fsdecode, so no name loses a byte.
inline constexpr char32_t firstNameByte = 0xDC80;
inline constexpr char32_t lastNameByte = 0xDCFF;
std::u32string nameFromBytes(std::string_view bytes);
// The reverse; a surrogate that stands for no byte becomes U+FFFD.
std::string nameToBytes(std::u32string_view name);

// A name as a person reads it, in UTF-8: the bytes that are not UTF-8 shown as Windows-1252, the
// code page such names come from.
std::string shownName(std::string_view bytes);

} // namespace trackloom
