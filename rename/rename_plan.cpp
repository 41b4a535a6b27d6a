// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename_plan.h"

namespace trackloom {

// One pair per suffix, in the order trackFileSuffixes gives, each made by appending the suffix to
// both names; an empty suffix list yields no renames.
std::vector<FileRename> trackFileRenames(std::string_view oldName, std::string_view newName) {
    std::vector<FileRename> renames;
    for (const auto& suffix : trackFileSuffixes()) {
        renames.push_back({std::string(oldName) + suffix, std::string(newName) + suffix});
    }
    return renames;
}

} // namespace trackloom
