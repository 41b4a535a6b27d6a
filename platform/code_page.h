// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace trackloom {

// The description files' code page (see windows1252.h) for the texts the window shows.
QString decodeCodePage(std::string_view bytes);
// Nothing when a character has no byte in the code page.
std::optional<std::string> encodeCodePage(const QString& text);
bool fitsCodePage(const QString& text);

} // namespace trackloom
