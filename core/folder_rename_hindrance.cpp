// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_rename_hindrance.h"

#include "no_replace_rename.h"
#include "paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace trackloom {

// Finds the mount holding path by the device number stat reports. An empty path means the current
// folder. It returns an empty type when stat fails, the table cannot be read or no line matches.
std::string fileSystemTypeOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.empty() ? "." : path.c_str(), &info) != 0) {
        return {};
    }
    // Built as major:minor so it can be compared as text with the third field of each mountinfo
    // line.
    const std::string device =
        std::to_string(major(info.st_dev)) + ":" + std::to_string(minor(info.st_dev));
    // Each line: id, parent, major:minor, root, mount point, options, optional fields, "-",
    // type, source, super options. Bind mounts of one file system share its device and type.
    std::ifstream table("/proc/self/mountinfo");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string id, parent, numbers;
        fields >> id >> parent >> numbers;
        if (numbers != device) {
            continue;
        }
        std::string field;
        // The optional fields vary in number, so fields are skipped up to the "-" that ends them;
        // the type comes next.
        while (fields >> field && field != "-") {
        }
        std::string type;
        fields >> type;
        return type;
    }
    return {};
}

std::string overlayCannotRename(const std::string& folder) {
    return "This drive cannot rename the folder " + folder +
           ": the drive is an overlay file system (as live USB systems and containers use) and "
           "the folder lies in its read-only lower layer. Copy the track folder to a folder "
           "with the new name instead.";
}

std::optional<std::string> folderRenameHindranceOfType(const std::string& type) {
    if (type == "fuse.fusefat") {
        return std::string("This drive is mounted with fusefat, which loses the files of a "
                           "folder it renames. Mount the drive with the system's own FAT driver "
                           "(vfat), or rename the folder on another system.");
    }
    return std::nullopt;
}

// Only an overlay is tested by a real rename; every other type is judged by its name alone.
std::optional<std::string> folderRenameHindrance(const std::string& folder) {
    const std::string type = fileSystemTypeOf(folder);
    if (type != "overlay") {
        return folderRenameHindranceOfType(type);
    }
    // mkdtemp makes an empty folder with a unique name beside the folder. Renaming a folder onto
    // an empty folder replaces it, so the trial cannot clash with an existing entry.
    std::string trial = parentPath(folder) + caseStepPrefix + "XXXXXX";
    if (::mkdtemp(trial.data()) == nullptr) {
        return std::nullopt;
    }
    const bool moved = ::rename(folder.c_str(), trial.c_str()) == 0;
    // errno is saved at once, before the calls below can change it.
    const int error = errno;
    if (moved) {
        ::rename(trial.c_str(), folder.c_str());
        return std::nullopt;
    }
    ::rmdir(trial.c_str());
    // On an overlay, EXDEV means the folder lies in the lower layer. Any other failure, like a
    // failed mkdtemp, reports no hindrance.
    if (error == EXDEV) {
        return overlayCannotRename(folder);
    }
    return std::nullopt;
}

} // namespace trackloom
