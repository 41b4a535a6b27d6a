// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"
#include "track_read.h"

#include <optional>
#include <string>

namespace trackloom {

// What a read or a save of a track saw on disk, so that a later look tells whether another
// program has changed the track since.
struct SeenOnDisk {
    // The track folder; nothing when it was gone.
    std::optional<FileIdentity> folder;
    // Whether the folder could be listed; without it nothing is known of its description file.
    bool listed = false;
    // The description file, in the letter case it has; empty when the folder held none.
    std::string infPath;
    std::optional<FileIdentity> file;
};

enum class DiskChange {
    Unchanged,
    // The description file was written, replaced, or appeared where there was none.
    Changed,
    // The description file is no longer there.
    Deleted,
    // The track folder is another folder now (deleted and made again, as a checkout does), so
    // what it holds is another track.
    FolderReplaced,
    // Nothing is there under the track folder's name any more.
    FolderGone,
};

// The track folder as a read found it: the file whose bytes it read, when it loaded one.
SeenOnDisk seenByRead(FileSystem& fs, const std::string& folder, const TrackRead& read);
// The track folder as it is now.
SeenOnDisk lookOnDisk(FileSystem& fs, const std::string& folder);
// How the track folder differs now from what was seen. A folder that cannot be listed counts as
// unchanged: whatever comes next reports why it cannot be listed.
DiskChange changeSince(FileSystem& fs, const std::string& folder, const SeenOnDisk& seen);

} // namespace trackloom
