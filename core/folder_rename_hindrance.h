// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace trackloom {

// The type of the file system that holds path, as the mount table names it ("ext4",
// "fuse.fusefat", "overlay"), or empty when it cannot be told.
std::string fileSystemTypeOf(const std::string& path);

// Why the drive that holds the folder cannot rename it, in plain words for the user, or
// nothing when it can. On an overlay file system the folder is renamed to a temporary name and
// back, which is the only way to learn whether it lies in the read-only layer.
std::optional<std::string> folderRenameHindrance(const std::string& folder);

// The same for a drive whose type is already known, without trying anything.
std::optional<std::string> folderRenameHindranceOfType(const std::string& type);

// Why the overlay file system answered a folder rename with EXDEV.
std::string overlayCannotRename(const std::string& folder);

} // namespace trackloom
