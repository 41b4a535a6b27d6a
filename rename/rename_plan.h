// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "track_file_names.h"

#include <string>
#include <string_view>
#include <vector>

namespace trackloom {

struct FileRename {
    std::string from;
    std::string to;

    bool operator==(const FileRename&) const = default;
};

// The names inside the track folder that the rename gives the new name, in order.
std::vector<FileRename> trackFileRenames(std::string_view oldName, std::string_view newName);

} // namespace trackloom
