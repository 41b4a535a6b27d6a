// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"
#include "track_read.h"
#include "track_state.h"

#include <ostream>
#include <string>
#include <string_view>

namespace trackloom::cli {

// A track folder as the window would have it selected: no trailing separator, and "." or ".."
// made into the folder's real path, so that its last component is the track's name. An empty
// text stays empty.
std::string trackFolderPath(std::string_view given);

// A track folder read as the window reads it.
struct TrackReading {
    std::string folder;
    TrackRead read;
    TrackState state;

    bool loaded() const { return read.loaded(); }
    // The description file that was read, or the one looked for.
    const std::string& infPath() const { return read.infPath; }
};

TrackReading readTrackFolder(FileSystem& fs, std::string_view given);

// Why a track that was not loaded cannot be worked on, as one line.
std::string readFailureMessage(const TrackReading& reading);

// Reports on standard error why a track that was not loaded cannot be worked on.
void printReadFailure(std::ostream& err, const TrackReading& reading);

// Writes the description file that was read, as Save does without a new name. A failure is
// reported on standard error, and the previous file stays as it was.
bool saveInPlace(const TrackReading& track, FileSystem& fs, std::ostream& err);

} // namespace trackloom::cli
