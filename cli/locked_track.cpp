// SPDX-License-Identifier: GPL-3.0-or-later
#include "locked_track.h"

#include "console.h"
#include "track_folder.h"

#include <string>

namespace trackloom::cli {

std::optional<TrackLock> lockForChange(std::string_view given, std::ostream& err) {
    const std::string folder = trackFolderPath(given);
    TrackLock lock = TrackLock::acquire(folder);
    if (lock.busy()) {
        printError(err, "cannot change " + folder + ": " + busyTrackReason());
        return std::nullopt;
    }
    return lock;
}

} // namespace trackloom::cli
