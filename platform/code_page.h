#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace trackloom {

// Description files hold Windows-1252 bytes. The five bytes that code page leaves undefined map
// to the control characters of the same code, so every byte survives a round trip.
QString decodeCodePage(std::string_view bytes);
// Nothing when a character has no byte in the code page.
std::optional<std::string> encodeCodePage(const QString& text);
bool fitsCodePage(const QString& text);

} // namespace trackloom
