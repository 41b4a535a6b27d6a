// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_system.h"
#include "track_read.h"
#include "track_state.h"

#include <string>

namespace trackloom {

// What the window does for the reader, called in the order a read needs them.
class TrackView {
  public:
    virtual ~TrackView() = default;
    virtual void enableEditing(bool enabled) = 0;
    virtual void fillFields() = 0;
    virtual void clearFields() = 0;
    // A description file was found but could not be loaded; the read says why.
    virtual void readFailed(const TrackRead& read) = 0;
};

// Makes the folder's track the one edited: reads it into the state and fills the pages, or
// empties them and turns editing off when it has no description file that can be loaded.
TrackRead loadTrack(TrackState& state, FileSystem& fs, TrackView& view, const std::string& folder);

} // namespace trackloom
