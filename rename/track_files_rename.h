// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"
#include "rename_plan.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trackloom {

// A file of the track that was found but kept its old name.
struct FileRenameFailure {
    std::string from;
    std::string to;
    std::string reason;

    bool operator==(const FileRenameFailure&) const = default;
};

struct TrackFilesRenamed {
    // False when the folder could not be listed, so that no file was looked for.
    bool listed = true;
    std::vector<FileRename> done;
    std::vector<FileRenameFailure> failed;
    // When the folder is a symbolic link: the folder it leads to, whose files took the name while
    // it keeps its own.
    std::optional<std::string> linkedFolder;
};

// Gives the track's files in the folder the new name. A source is found without regard to
// letter case; a missing source is passed over. A rename whose target name is taken in any
// letter case, or that the file system refuses, is passed over too, and recorded as failed.
// So is every other entry named like a source without regard to case (a folder, a link that
// leads nowhere, a second file that differs from the source only in letter case): it keeps
// its old name.
// The renames are made durable together, once the last is done.
TrackFilesRenamed renameTrackFiles(FileSystem& fs, const std::string& folder,
                                   std::string_view oldName, std::string_view newName);

// The track files in the folder that the rename would give the new name but that only their
// owner may rename there (a shared folder), so that the rename can be refused before anything is
// written.
std::vector<std::string> trackFilesKeptForTheirOwner(FileSystem& fs, const std::string& folder,
                                                     std::string_view oldName,
                                                     std::string_view newName);

// One line for each file that kept its old name, or one for them all when the folder could not
// be listed.
std::vector<std::string> renameFailureLines(const TrackFilesRenamed& files,
                                            const std::string& folder);

} // namespace trackloom
