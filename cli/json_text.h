#pragma once

#include <string>
#include <string_view>

namespace trackloom::cli {

// A JSON string literal, quotes included, of text that is already UTF-8.
std::string jsonString(std::string_view utf8);

// A text of a description file, whose bytes are Windows-1252.
std::string jsonFileText(std::string_view bytes);

// A path or file name as UTF-8: its bytes as they are when they are UTF-8, else read as
// Windows-1252, as the window shows names from old archives.
std::string utf8FromPath(std::string_view bytes);

std::string jsonPath(std::string_view bytes);

} // namespace trackloom::cli
