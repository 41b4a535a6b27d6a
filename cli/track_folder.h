#pragma once

#include "file_system.h"
#include "track_state.h"

#include <ostream>
#include <string>
#include <string_view>

namespace trackloom::cli {

// A track folder as the window would have it selected: no trailing separator, and "." or ".."
// made into the folder's real path, so that its last component is the track's name. An empty
// text stays empty.
std::string trackFolderPath(std::string_view given);

enum class TrackRead {
    Loaded,
    // The folder was listed and holds no description file in any letter case.
    NoDescriptionFile,
    FolderUnreadable,
    ReadFailed,
};

// A track folder read as the window reads it: the description file found without regard to
// case, split into lines and entries.
struct TrackReading {
    TrackRead result = TrackRead::Loaded;
    std::string folder;
    // The description file that was read, or the one looked for.
    std::string infPath;
    // The system's reason when the folder or the file could not be read.
    std::string reason;
    TrackState state;
};

TrackReading readTrack(FileSystem& fs, std::string_view given);

// Reports on standard error why a track that was not loaded cannot be worked on.
void printReadFailure(std::ostream& err, const TrackReading& reading);

// Writes the description file that was read, as Save does without a new name. A failure is
// reported on standard error, and the previous file stays as it was.
bool saveInPlace(const TrackReading& track, FileSystem& fs, std::ostream& err);

} // namespace trackloom::cli
