#pragma once

#include "file_system.h"
#include "save_view.h"
#include "track_state.h"

#include <string>

namespace trackloom {

enum class SaveOutcome {
    Saved,
    // The new name was refused; nothing was written or renamed.
    Refused,
    // Writing the description file or renaming the folder failed; the save stopped there.
    Failed,
};

// Writes the description file of the selected track folder from the table and, when newName
// differs from the folder's name, gives the folder and the track's files that name. Ends by
// pointing the browser at the track folder and showing a report.
SaveOutcome saveTrack(const TrackState& state, FileSystem& fs, SaveView& view,
                      const std::string& parentPath, const std::string& newName);

} // namespace trackloom
