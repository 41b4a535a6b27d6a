// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"
#include "save_report.h"
#include "save_view.h"
#include "track_state.h"

#include <string>

namespace trackloom {

// Writes the description file of the selected track folder from the table and, when newName
// differs from the folder's name, gives the folder and the track's files that name. Ends by
// pointing the browser at the track folder; what it did is the report, which the caller shows.
SaveReport saveTrack(const TrackState& state, FileSystem& fs, SaveView& view,
                     const std::string& parentPath, const std::string& newName);

} // namespace trackloom
