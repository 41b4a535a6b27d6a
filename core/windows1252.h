#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trackloom {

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

} // namespace trackloom
