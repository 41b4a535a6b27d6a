// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"

#include <optional>
#include <string>
#include <string_view>

namespace trackloom {

// Why the track folder oldName in parent may not be renamed to newName, or nothing when it may.
// Checked before anything is written, so a refused name leaves every file as it was.
std::optional<std::string> folderNameRefusal(FileSystem& fs, const std::string& parent,
                                             std::string_view oldName, std::string_view newName);

// Why a track folder of this name in parent would be refused as a new name, or nothing: every
// rule of folderNameRefusal but the names already taken. A track already named so cannot go
// to Windows, or cannot hold all its files.
std::optional<std::string> unsuitableFolderName(FileSystem& fs, const std::string& parent,
                                                std::string_view name);

} // namespace trackloom
