// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace trackloom {

constexpr char pathSeparator = '/';

// The text after the last separator; the whole text when there is none; empty after a trailing one.
std::string folderName(std::string_view path);
// The text up to and including the last separator; empty when there is none.
std::string parentPath(std::string_view path);
// The description file of a track folder: the folder, a separator, the folder's name and ".inf".
std::string infPathOf(std::string_view folder);

} // namespace trackloom
