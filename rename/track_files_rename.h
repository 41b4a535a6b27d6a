#pragma once

#include "file_system.h"
#include "rename_plan.h"

#include <string>
#include <string_view>
#include <vector>

namespace trackloom {

// Gives the track's files in the folder the new name. A source is found without regard to
// letter case; a rename whose source is missing, whose target name is taken in any letter case,
// or that the file system refuses is passed over. Returns the renames that were done.
std::vector<FileRename> renameTrackFiles(FileSystem& fs, const std::string& folder,
                                         std::string_view oldName, std::string_view newName);

} // namespace trackloom
