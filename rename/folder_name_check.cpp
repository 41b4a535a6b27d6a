#include "folder_name_check.h"

#include "rename_plan.h"
#include "text_case.h"

#include <algorithm>

namespace trackloom {

namespace {

std::optional<std::string> refusalOfText(std::string_view name) {
    if (name.empty()) {
        return "The folder name is empty.";
    }
    if (name.find_first_not_of(' ') == std::string_view::npos) {
        return "The folder name holds only blanks.";
    }
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        return "A folder name may not hold /, \\ or a NUL character.";
    }
    if (name == "." || name == "..") {
        return "The names . and .. are taken by the file system.";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> folderNameRefusal(FileSystem& fs, const std::string& parent,
                                             std::string_view oldName, std::string_view newName) {
    const std::string heading = "The track folder was not renamed and nothing was saved.\r";
    if (auto refusal = refusalOfText(newName)) {
        return heading + *refusal;
    }
    // The track's files take the name too, and the longest of them must still fit.
    const std::size_t limit = fs.maxNameLength(parent);
    if (newName.size() + longestTrackFileSuffix() > limit) {
        return heading + "The name is too long for this file system: it takes at most " +
               std::to_string(limit - std::min(limit, longestTrackFileSuffix())) + " bytes.";
    }
    const auto entries = fs.listFolder(parent);
    if (!entries) {
        return heading + "The folder " + parent + " cannot be read to check the new name.";
    }
    for (const auto& entry : *entries) {
        if (entry.name != oldName && equalsIgnoreCase(entry.name, newName)) {
            return heading + "The name " + entry.name + " is already taken in " + parent + ".";
        }
    }
    return std::nullopt;
}

} // namespace trackloom
