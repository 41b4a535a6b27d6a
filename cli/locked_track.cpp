// SPDX-License-Identifier: GPL-3.0-or-later
#include "locked_track.h"

#include "console.h"
#include "disk_change.h"
#include "track_folder.h"

#include <string>

namespace trackloom::cli {

// The lock and the message use the folder path, not the text as given. A busy track gives nullopt
// after the reason is printed.
std::optional<TrackLock> lockForChange(std::string_view given, std::ostream& err) {
    const std::string folder = trackFolderPath(given);
    TrackLock lock = TrackLock::acquire(folder);
    if (lock.busy()) {
        printError(err, "cannot change " + folder + ": " + busyTrackReason());
        return std::nullopt;
    }
    return lock;
}

bool unchangedSinceRead(FileSystem& fs, const TrackReading& track, std::ostream& err) {
    const std::string cannot = "cannot save " + track.infPath() + ": another program ";
    // seenByRead records what the read saw, and changeSince compares the disk now against it. A
    // changed file and a replaced folder share one message.
    switch (changeSince(fs, track.folder, seenByRead(fs, track.folder, track.read))) {
    case DiskChange::Unchanged:
        return true;
    case DiskChange::Changed:
    case DiskChange::FolderReplaced:
        printError(err, cannot + "changed it after it was read; nothing was written");
        return false;
    case DiskChange::Deleted:
        printError(err, cannot + "deleted it after it was read; nothing was written");
        return false;
    case DiskChange::FolderGone:
        printError(err, cannot + "removed or renamed its folder after it was read");
        return false;
    }
    // Any value outside the listed cases returns false, so nothing is written.
    return false;
}

} // namespace trackloom::cli
