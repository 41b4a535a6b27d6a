// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_name_check.h"

#include "rename_plan.h"
#include "text_case.h"

#include <algorithm>
#include <array>

namespace trackloom {

namespace {

// Tracks are swapped with players on Windows, whose file systems refuse these characters.
constexpr std::string_view windowsForbiddenCharacters = "<>:\"|?*";

// Names Windows keeps for its devices, alone or before a dot, in any letter case: a file
// "aux.cam" is the device, not a file.
constexpr std::array<std::string_view, 22> windowsDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// Bytes below 0x20 are the ASCII control characters, tab and line ends among them; the cast to
// unsigned char keeps bytes of multi-byte UTF-8 characters, which are 0x80 and above, from reading
// as negative and being caught.
bool holdsControlCharacter(std::string_view name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Only the part before the first dot is compared, so "aux.cam" and "Aux" match AUX while
// "auxiliary" does not; with no dot, find gives npos and substr keeps the whole name. The table's
// upper-case spelling is returned for the message.
std::optional<std::string_view> windowsDeviceIn(std::string_view name) {
    const std::string_view stem = name.substr(0, name.find('.'));
    for (const std::string_view device : windowsDeviceNames) {
        if (equalsIgnoreCase(stem, device)) {
            return device;
        }
    }
    return std::nullopt;
}

// Rules that hold on any file system, tested in this order so an empty name is reported as empty
// and front() is reached only on a name with at least one byte.
std::optional<std::string> refusalOfText(std::string_view name) {
    if (name.empty()) {
        return "The folder name is empty.";
    }
    // npos here means every byte is a blank; the empty name was already refused above.
    if (name.find_first_not_of(' ') == std::string_view::npos) {
        return "The folder name holds only blanks.";
    }
    // The explicit length 3 keeps the NUL in the set; a plain literal would end at it.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        return "A folder name may not hold /, \\ or a NUL character.";
    }
    if (name == "." || name == "..") {
        return "The names . and .. are taken by the file system.";
    }
    // Catches names such as ".track" once . and .. have had their own message.
    if (name.front() == '.') {
        return "A folder name may not start with a dot: the folder and the track's files would "
               "be hidden, and the track could not be opened again.";
    }
    return std::nullopt;
}

// Called only after refusalOfText has passed the name, so back() always has a byte to read.
std::optional<std::string> refusalOnWindows(std::string_view name) {
    const std::string why = ": Windows cannot hold such a name, and tracks are swapped with "
                            "players on Windows.";
    if (name.find_first_of(windowsForbiddenCharacters) != std::string_view::npos) {
        return "A folder name may not hold any of < > : \" | ? *" + why;
    }
    if (holdsControlCharacter(name)) {
        return "A folder name may not hold control characters such as a tab or a line end" + why;
    }
    if (name.back() == ' ' || name.back() == '.') {
        return "A folder name may not end in a blank or a dot" + why;
    }
    if (const auto device = windowsDeviceIn(name)) {
        return "The name " + std::string(*device) + " is taken by a device on Windows" + why;
    }
    return std::nullopt;
}

// Every file in the track folder must be reachable under the new name, the save's temporary
// file among them: the folder rename itself succeeds where they no longer would.
std::optional<std::string> refusalOfLength(FileSystem& fs, const std::string& parent,
                                           std::string_view name) {
    // The longest file a track holds is the name plus the longest suffix, and the temporary file
    // has a fixed length of its own, so the larger must fit: for a name of 20 bytes, a suffix of 4
    // and a temporary name of 30, 30 is checked.
    const std::size_t suffix = longestTrackFileSuffix();
    const std::size_t longestName = std::max(name.size() + suffix, replaceTemporaryNameLength);
    const std::size_t limit = fs.maxNameLength(parent);
    if (longestName > limit) {
        // Reports the longest name that still leaves room for the suffix; min keeps the
        // subtraction from wrapping when the suffix alone exceeds the limit.
        return "The name is too long for this file system: it takes at most " +
               std::to_string(limit - std::min(limit, suffix)) + " bytes.";
    }
    const std::size_t pathLimit = fs.maxPathLength(parent);
    // parent already ends in its separator, so one byte is added only between folder and file: for
    // parent "/m/" (3), name "Pier" (4) and longestName 30, the path takes 38 bytes.
    const std::size_t longestPath = parent.size() + name.size() + 1 + longestName;
    if (longestPath > pathLimit) {
        return "The name is too long for a track this deep in its folders: the path of its "
               "longest file would take " +
               std::to_string(longestPath) + " bytes, and the drive allows at most " +
               std::to_string(pathLimit) + ".";
    }
    return std::nullopt;
}

} // namespace

// The first refusal found is returned, so the file system is asked about lengths only for names
// that pass the text and Windows rules.
std::optional<std::string> unsuitableFolderName(FileSystem& fs, const std::string& parent,
                                                std::string_view name) {
    if (auto refusal = refusalOfText(name)) {
        return refusal;
    }
    if (auto refusal = refusalOnWindows(name)) {
        return refusal;
    }
    return refusalOfLength(fs, parent, name);
}

std::optional<std::string> folderNameRefusal(FileSystem& fs, const std::string& parent,
                                             std::string_view oldName, std::string_view newName) {
    if (auto refusal = unsuitableFolderName(fs, parent, newName)) {
        return refusal;
    }
    const auto entries = fs.listFolder(parent);
    // Without a listing, a clash with a taken name cannot be ruled out, so the name is refused.
    if (!entries) {
        return "The folder " + parent + " cannot be read to check the new name.";
    }
    for (const auto& entry : *entries) {
        // The entry named oldName is skipped, so a change of letter case alone is allowed; any
        // other entry, file or folder, whose name equals newName without regard to case is
        // refused.
        if (entry.name != oldName && equalsIgnoreCase(entry.name, newName)) {
            return "The name " + entry.name + " is already taken in " + parent + ".";
        }
    }
    return std::nullopt;
}

} // namespace trackloom
