#include "rename_plan.h"

#include <algorithm>

namespace trackloom {

namespace {

std::string_view withoutTrailingBlanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

} // namespace

std::vector<std::string> trackFileSuffixes() {
    std::vector<std::string> suffixes;
    for (std::size_t start = 0; start + extensionCellWidth <= extensionTable.size();
         start += extensionCellWidth) {
        const std::string_view cell = extensionTable.substr(start, extensionCellWidth);
        suffixes.push_back("." + std::string(withoutTrailingBlanks(cell)));
        suffixes.push_back("." + std::string(cell.substr(0, 2)) + "-");
    }
    for (const char letter : texturePageLetters) {
        suffixes.push_back(letter + std::string(".bmp"));
        suffixes.push_back(letter + std::string(".bmq"));
    }
    return suffixes;
}

std::size_t longestTrackFileSuffix() {
    std::size_t longest = 0;
    for (const auto& suffix : trackFileSuffixes()) {
        longest = std::max(longest, suffix.size());
    }
    return longest;
}

std::vector<FileRename> trackFileRenames(std::string_view oldName, std::string_view newName) {
    std::vector<FileRename> renames;
    for (const auto& suffix : trackFileSuffixes()) {
        renames.push_back({std::string(oldName) + suffix, std::string(newName) + suffix});
    }
    return renames;
}

} // namespace trackloom
